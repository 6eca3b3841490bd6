/*
 * Maps between window pixels and design points through one uniform scale and a centred viewport.
 */
#include "engine/core/View.h"

#include <algorithm>

namespace eng {

void View::setFrameSize(Size pixels) { frame_ = pixels; }

void View::setDesignResolutionSize(Size design, ResolutionPolicy policy) {
    // Refusing empty sizes keeps the divisors in getScale() positive.
    if (design.width <= 0 || design.height <= 0) return;
    design_ = design;
    policy_ = policy;
}

Size View::getWinSize() const { return policy_ == ResolutionPolicy::None ? frame_ : design_; }

Size View::getVisibleSize() const { return getWinSize(); }

Vec2 View::getVisibleOrigin() const { return {0, 0}; }

float View::getScale() const {
    if (policy_ == ResolutionPolicy::None) return 1.0f;
    if (frame_.width <= 0 || frame_.height <= 0) return 1.0f;
    // The smaller ratio lets both sides fit: a 1920 x 1080 frame with a 1024 x 768 design gives
    // 1.40625, hence a 1440 x 1080 viewport at x 240.
    return std::min(frame_.width / design_.width, frame_.height / design_.height);
}

Rect View::getViewport() const {
    if (policy_ == ResolutionPolicy::None) return {0, 0, frame_.width, frame_.height};
    const float s = getScale();
    const float w = design_.width * s, h = design_.height * s;
    return {(frame_.width - w) / 2, (frame_.height - h) / 2, w, h};
}

Vec2 View::windowToDesign(Vec2 pixel) const {
    const Rect vp = getViewport();
    const float s = getScale();
    // Flips y before removing the viewport's offset, which is measured from the bottom.
    const float yUp = frame_.height - pixel.y;
    return {(pixel.x - vp.x) / s, (yUp - vp.y) / s};
}

}  // namespace eng
