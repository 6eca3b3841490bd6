/*
 * Forwards start, progress and stop to the wrapped action, bending only the progress.
 */
#include "engine/core/actions/EaseAction.h"

namespace eng {

// The base is initialised first, so the duration is read before action is moved from.
EaseAction::EaseAction(IntervalActionPtr action, Curve curve)
    : IntervalAction(action ? action->duration() : 0), action_(std::move(action)), curve_(std::move(curve)) {}

EaseAction::Ptr EaseAction::create(const IntervalActionPtr& action, Curve curve) {
    if (!action) return nullptr;
    return std::make_shared<EaseAction>(action, std::move(curve));
}

void EaseAction::start(Node* target) {
    IntervalAction::start(target);
    action_->start(target);
}

void EaseAction::update(float t) {
    if (stopped_) return;
    // An empty curve means linear progress.
    action_->update(curve_ ? curve_(t) : t);
}

void EaseAction::stop() {
    IntervalAction::stop();
    action_->stop();
}

}  // namespace eng
