/*
 * Hands out cells on a square page, trying a freed cell first, then an existing shelf, then a new
 * shelf at the bottom. Sizes are compared with the gutter included, while callers see only the
 * image's own rectangle.
 */
#include "engine/media/AtlasPacker.h"

namespace eng {

AtlasPacker::AtlasPacker(int size, int gutter) : size_(size), gutter_(gutter) {}

std::optional<AtlasPacker::Cell> AtlasPacker::place(int w, int h) {
    if (w <= 0 || h <= 0) return std::nullopt;
    // With a gutter of 2, a 10 x 10 image takes 14 x 14.
    const int cw = w + 2 * gutter_, ch = h + 2 * gutter_;
    if (cw > size_ || ch > size_) return std::nullopt;
    const auto take = [&](int x, int y) {
        ++live_;
        return Cell{x + gutter_, y + gutter_, w, h};
    };
    // A freed cell first: the smallest one it fits in.
    const Free* best = nullptr;
    for (const Free& f : freed_) {
        if (f.w >= cw && f.h >= ch && (!best || f.w * f.h < best->w * best->h)) best = &f;
    }
    if (best) {
        // Copied before the erase, which invalidates best.
        const Free f = *best;
        freed_.erase(freed_.begin() + (best - freed_.data()));
        return take(f.x, f.y);
    }
    // Then the lowest shelf that is tall enough without wasting half its height.
    Shelf* shelf = nullptr;
    for (Shelf& s : shelves_) {
        // For ch = 14 this accepts shelves 14 to 28 high.
        if (s.h >= ch && s.h <= ch * 2 && size_ - s.used >= cw && (!shelf || s.h < shelf->h)) shelf = &s;
    }
    if (!shelf) {
        if (size_ - bottom_ < ch) return std::nullopt;
        shelves_.push_back({bottom_, ch, 0});
        bottom_ += ch;
        // Taken after push_back, which may move the shelves.
        shelf = &shelves_.back();
    }
    const int x = shelf->used;
    shelf->used += cw;
    return take(x, shelf->y);
}

void AtlasPacker::release(const Cell& cell) {
    if (live_ <= 0) return;
    if (--live_ == 0) {
        shelves_.clear();
        freed_.clear();
        bottom_ = 0;
        return;
    }
    freed_.push_back({cell.x - gutter_, cell.y - gutter_, cell.w + 2 * gutter_, cell.h + 2 * gutter_});
}

}  // namespace eng
