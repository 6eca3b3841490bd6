#include "engine/core/actions/RepeatForever.h"

#include <limits>

namespace eng {

RepeatForever::Ptr RepeatForever::create(const ActionPtr& action) {
    if (!action) return nullptr;
    return Ptr(new RepeatForever(action));
}

RepeatForever::RepeatForever(ActionPtr action) : action_(std::move(action)) {}

void RepeatForever::start(Node* target) {
    Action::start(target);
    action_->start(target);
}

double RepeatForever::step(double dt) {
    if (stopped_ || state_ == State::Done) return dt;
    for (;;) {
        const double before = dt;
        dt = action_->step(dt);
        if (stopped_ || !action_->isDone()) return 0;
        action_->start(target_);
        // A round that used no time would spin here for ever: the next one
        // waits for the next frame.
        if (action_->duration() <= kTimeEpsilon || dt >= before) return 0;
    }
}

void RepeatForever::stop() {
    Action::stop();
    action_->stop();
}

double RepeatForever::duration() const { return std::numeric_limits<double>::infinity(); }

}  // namespace eng
