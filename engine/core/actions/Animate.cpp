#include "engine/core/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Sprite.h"

namespace eng {

Animate::Animate(std::vector<SpriteFrame> frames, double delayPerFrame)
    : IntervalAction(static_cast<double>(frames.size()) * std::max(delayPerFrame, 0.0)),
      frames_(std::move(frames)),
      delay_(std::max(delayPerFrame, 0.0)) {}

Animate::Ptr Animate::create(std::vector<SpriteFrame> frames, double delayPerFrame) {
    return std::make_shared<Animate>(std::move(frames), delayPerFrame);
}

void Animate::start(Node* target) {
    IntervalAction::start(target);
    shown_ = -1;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite || frames_.empty()) return;
    const int count = static_cast<int>(frames_.size());
    // The small allowance keeps a frame from showing one frame late when
    // t * count lands just under a whole number by rounding.
    int index = static_cast<int>(std::floor(static_cast<double>(t) * count + 1e-4));
    index = std::clamp(index, 0, count - 1);
    if (index == shown_) return;
    shown_ = index;
    sprite->setSpriteFrame(frames_[static_cast<std::size_t>(index)]);
}

}  // namespace eng
