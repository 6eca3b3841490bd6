/*
 * Decides for each large picture whether to draw it, draw and keep it, or copy the kept pixels, by
 * comparing its key with the kept one and with a candidate from an earlier frame.
 */
#include "engine/media/StillPicture.h"

namespace eng {

// An image that is gone matches nothing, so a new image that reuses its GL name isn't taken for
// it.
bool StillPicture::same(const Key& a, const Key& b) {
    const auto image = a.image.lock();
    return image && image == b.image.lock() && a.texture == b.texture && a.corners == b.corners &&
           a.uv.u0 == b.uv.u0 && a.uv.v0 == b.uv.v0 && a.uv.u1 == b.uv.u1 && a.uv.v1 == b.uv.v1 &&
           a.projection.m == b.projection.m && a.window == b.window;
}

StillPicture::Use StillPicture::consider(const Key& key, unsigned frame) {
    if (valid_ && same(key, kept_)) {
        keptUsed_ = frame;
        return Use::Copy;
    }
    // Two pictures shown together: the kept one stays, rather than both
    // being kept again by turns.
    const bool keptInUse = valid_ && frame - keptUsed_ <= 1;
    // Shown in frames 7 and 8, a picture is drawn in 7, kept in 8 and copied from 9 on.
    if (seenValid_ && frame - seenFrame_ == 1 && same(key, seen_) && !keptInUse) {
        kept_ = key;
        valid_ = true;
        keptUsed_ = frame;
        seenValid_ = false;
        return Use::Keep;
    }
    // Only the first unmatched picture of a frame becomes the candidate.
    if (!seenValid_ || frame != seenFrame_) {
        seen_ = key;
        seenFrame_ = frame;
        seenValid_ = true;
    }
    return Use::Draw;
}

void StillPicture::forget() {
    valid_ = false;
    seenValid_ = false;
}

}  // namespace eng
