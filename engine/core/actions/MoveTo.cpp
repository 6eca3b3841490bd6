/*
 * Moves the target between the position read in start and a fixed place.
 */
#include "engine/core/actions/MoveTo.h"

#include <cmath>

#include "engine/core/Node.h"

namespace eng {

MoveTo::Ptr MoveTo::create(double duration, Vec2 place) { return std::make_shared<MoveTo>(duration, place); }

void MoveTo::start(Node* target) {
    IntervalAction::start(target);
    if (target_) start_ = target_->getPosition();
}

void MoveTo::update(float t) {
    if (!target_) return;
    // lerp gives exactly the end at 1 and goes past it for eased progress above 1.
    target_->setPosition(std::lerp(start_.x, end_.x, t), std::lerp(start_.y, end_.y, t));
}

}  // namespace eng
