/*
 * Turns a node by running its current rotation through RelativeValue: 10 turned by 90 is 55 at t
 * 0.5, and ends at 105 if something else added 5 meanwhile.
 */
#include "engine/core/actions/RotateBy.h"

#include "engine/core/Node.h"

namespace eng {

RotateBy::Ptr RotateBy::create(double duration, float degrees) {
    return std::make_shared<RotateBy>(duration, degrees);
}

void RotateBy::start(Node* target) {
    IntervalAction::start(target);
    if (target_) rotation_.begin(target_->getRotation());
}

void RotateBy::update(float t) {
    if (!target_) return;
    target_->setRotation(rotation_.at(target_->getRotation(), degrees_ * t));
}

}  // namespace eng
