/*
 * Moves by a growing share of the offset, tracked through position_.
 */
#include "engine/core/actions/MoveBy.h"

#include "engine/core/Node.h"

namespace eng {

MoveBy::Ptr MoveBy::create(double duration, Vec2 offset) {
    return std::make_shared<MoveBy>(duration, offset);
}

void MoveBy::start(Node* target) {
    IntervalAction::start(target);
    if (target_) position_.begin(target_->getPosition());
}

void MoveBy::update(float t) {
    if (!target_) return;
    // Passes the current position too, rather than writing start plus offset directly.
    target_->setPosition(position_.at(target_->getPosition(), offset_ * t));
}

}  // namespace eng
