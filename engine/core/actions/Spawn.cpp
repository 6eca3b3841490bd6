/*
 * Steps each unfinished child with the same dt and finishes in the step that completes the last of
 * them.
 */
#include "engine/core/actions/Spawn.h"

#include <algorithm>

namespace eng {

Spawn::Ptr Spawn::create(std::vector<ActionPtr> actions) {
    std::erase(actions, nullptr);
    return Ptr(new Spawn(std::move(actions)));
}

Spawn::Spawn(std::vector<ActionPtr> actions) : actions_(std::move(actions)) {}

void Spawn::start(Node* target) {
    Action::start(target);
    for (const auto& a : actions_) a->start(target);
}

double Spawn::step(double dt) {
    if (stopped_ || state_ == State::Done) return dt;
    bool allDone = true;
    double rest = dt;
    for (const auto& a : actions_) {
        // Children done in an earlier frame are skipped, so they do not affect the rest.
        if (a->isDone()) continue;
        const double left = a->step(dt);
        if (stopped_) return 0;
        if (a->isDone()) {
            // The child that ends last leaves the least: with 0.3 and 0.1 left over, 0.1 is passed
            // on. Without children the whole dt is.
            rest = std::min(rest, left);
        } else {
            allDone = false;
        }
    }
    if (!allDone) return 0;
    state_ = State::Done;
    return rest;
}

void Spawn::stop() {
    Action::stop();
    for (const auto& a : actions_) a->stop();
}

double Spawn::duration() const {
    double longest = 0;
    for (const auto& a : actions_) longest = std::max(longest, a->duration());
    return longest;
}

}  // namespace eng
