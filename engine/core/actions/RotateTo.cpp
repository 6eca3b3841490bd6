/*
 * Interpolates linearly from the rotation captured in start() to the target angle, so a rotation
 * set by others in between is overwritten at the next update.
 */
#include "engine/core/actions/RotateTo.h"

#include <cmath>

#include "engine/core/Node.h"

namespace eng {

RotateTo::Ptr RotateTo::create(double duration, float degrees) {
    return std::make_shared<RotateTo>(duration, degrees);
}

void RotateTo::start(Node* target) {
    IntervalAction::start(target);
    if (target_) start_ = target_->getRotation();
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(std::lerp(start_, end_, t));
}

}  // namespace eng
