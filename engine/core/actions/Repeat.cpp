/*
 * Steps one action object through its rounds, with start beginning the first and step each later
 * one.
 */
#include "engine/core/actions/Repeat.h"

namespace eng {

Repeat::Ptr Repeat::create(const ActionPtr& action, int times) {
    if (!action) return nullptr;
    return Ptr(new Repeat(action, times));
}

Repeat::Repeat(ActionPtr action, int times) : action_(std::move(action)), times_(times) {}

void Repeat::start(Node* target) {
    Action::start(target);
    round_ = 0;
    if (times_ > 0) action_->start(target);
}

double Repeat::step(double dt) {
    if (stopped_ || state_ == State::Done) return dt;
    // With a 1 second action, 3 rounds and a step of 2.5, two rounds finish and the third gets
    // 0.5.
    while (round_ < times_) {
        dt = action_->step(dt);
        // The action may have stopped this repeat during its own step.
        if (stopped_) return 0;
        if (!action_->isDone()) return 0;
        if (++round_ < times_) action_->start(target_);
    }
    state_ = State::Done;
    return dt;
}

void Repeat::stop() {
    Action::stop();
    action_->stop();
}

double Repeat::duration() const { return times_ > 0 ? action_->duration() * times_ : 0; }

}  // namespace eng
