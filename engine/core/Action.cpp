/*
 * Tracks an action's progress and returns unused frame time. Stopped or finished actions hand back
 * all of dt; start() makes them runnable again.
 */
#include "engine/core/Action.h"

#include <algorithm>

namespace eng {

void Action::start(Node* target) {
    target_ = target;
    state_ = State::Running;
    stopped_ = false;
}

void Action::stop() { stopped_ = true; }

void IntervalAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
}

double IntervalAction::step(double dt) {
    if (stopped_ || state_ == State::Done) return dt;
    if (duration_ <= 0) {
        update(1.0f);
        state_ = State::Done;
        return dt;
    }
    elapsed_ += dt;
    // With a duration of 1, elapsed 0.9999995 already finishes; max() then returns 0 instead of a
    // negative rest.
    if (elapsed_ >= duration_ - kTimeEpsilon) {
        update(1.0f);
        state_ = State::Done;
        return std::max(0.0, elapsed_ - duration_);
    }
    update(static_cast<float>(elapsed_ / duration_));
    return 0;
}

double InstantAction::step(double dt) {
    if (stopped_ || state_ == State::Done) return dt;
    // Marked done first, so execute() already sees a finished action.
    state_ = State::Done;
    execute();
    return dt;
}

}  // namespace eng
