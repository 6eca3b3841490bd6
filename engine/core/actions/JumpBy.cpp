#include "engine/core/actions/JumpBy.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace eng {

JumpBy::Ptr JumpBy::create(double duration, Vec2 offset, float height, int jumps) {
    return std::make_shared<JumpBy>(duration, offset, height, jumps);
}

void JumpBy::start(Node* target) {
    IntervalAction::start(target);
    if (target_) position_.begin(target_->getPosition());
}

void JumpBy::update(float t) {
    if (!target_) return;
    // Progress within the current arc; 0 at every landing, so t = 1 is on the ground.
    const float arc = std::fmod(t * static_cast<float>(std::max(jumps_, 0)), 1.0f);
    const float lift = height_ * 4 * arc * (1 - arc);
    const Vec2 offset{offset_.x * t, offset_.y * t + lift};
    target_->setPosition(position_.at(target_->getPosition(), offset));
}

}  // namespace eng
