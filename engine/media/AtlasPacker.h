#pragma once
#include <optional>
#include <vector>

namespace eng {

// Places rectangles on one square page in shelves, each with a gutter of
// `gutter` pixels on every side that nothing else uses. A freed cell is
// taken again by a later image that fits in it; when the last cell goes
// the whole page is free again.
class AtlasPacker {
public:
    struct Cell {
        int x = 0, y = 0, w = 0, h = 0;  // the image itself, gutter outside it
    };

    AtlasPacker(int size, int gutter);

    // Room for a w x h image, or nothing when the page has none.
    std::optional<Cell> place(int w, int h);
    void release(const Cell& cell);
    int live() const { return live_; }
    int size() const { return size_; }
    int gutter() const { return gutter_; }

private:
    struct Shelf {
        int y, h, used;
    };
    struct Free {
        int x, y, w, h;  // gutter included
    };

    int size_;
    int gutter_;
    int live_ = 0;
    int bottom_ = 0;
    std::vector<Shelf> shelves_;
    std::vector<Free> freed_;
};

}  // namespace eng
