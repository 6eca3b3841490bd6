/*
 * Runs child actions in order on one target, with current_ and currentStarted_ keeping the
 * position between frames. A child is started just before its first step, so it sees the node as
 * its predecessors left it.
 */
#include "engine/core/actions/Sequence.h"

#include <algorithm>

namespace eng {

Sequence::Ptr Sequence::create(std::vector<ActionPtr> actions) {
    // Dropping nulls here lets the other methods dereference each entry unchecked.
    std::erase(actions, nullptr);
    return Ptr(new Sequence(std::move(actions)));
}

Sequence::Sequence(std::vector<ActionPtr> actions) : actions_(std::move(actions)) {}

void Sequence::start(Node* target) {
    Action::start(target);
    current_ = 0;
    currentStarted_ = false;
}

double Sequence::step(double dt) {
    if (stopped_ || state_ == State::Done) return dt;
    while (current_ < actions_.size()) {
        Action& action = *actions_[current_];
        if (!currentStarted_) {
            action.start(target_);
            currentStarted_ = true;
        }
        dt = action.step(dt);
        // A callback may have stopped us (and everything below us).
        if (stopped_) return 0;
        if (!action.isDone()) return 0;
        ++current_;
        currentStarted_ = false;
    }
    // An empty list gets here at once and hands back the whole dt.
    state_ = State::Done;
    return dt;
}

void Sequence::stop() {
    Action::stop();
    for (const auto& a : actions_) a->stop();
}

double Sequence::duration() const {
    double total = 0;
    for (const auto& a : actions_) total += a->duration();
    return total;
}

}  // namespace eng
