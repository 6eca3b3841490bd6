/*
 * Keeps all timers in one vector and fires the due ones in update(). Cancelling only marks an
 * entry; compact() erases marked ones when no update is running, so indexes hold while callbacks
 * schedule or unschedule.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Action.h"
#include "engine/core/Node.h"

namespace eng {

void Scheduler::schedule(const std::shared_ptr<Node>& target, const std::string& key, Callback fn,
                         double interval, int repeat, double delay) {
    if (!target || !fn) return;
    // Scheduling a key again replaces its timer (interval and all).
    for (auto& t : timers_) {
        if (t.key == target.get() && t.name == key && !t.removed) t.removed = true;
    }
    Timer t;
    t.target = target;
    t.key = target.get();
    t.name = key;
    t.fn = std::move(fn);
    t.interval = interval > 0 ? interval : 0;
    // A delay replaces the first interval instead of adding to it: interval 2 with delay 5 fires
    // at 5, 7 and 9.
    t.nextDeadline = (delay > 0 ? delay : t.interval);
    t.remaining = repeat < 0 ? -1 : repeat + 1;
    t.startsNextFrame = framing_;
    timers_.push_back(std::move(t));
}

void Scheduler::unschedule(const Node* target, const std::string& key) {
    for (auto& t : timers_) {
        if (t.key == target && t.name == key) t.removed = true;
    }
    if (!updating_) compact();
}

void Scheduler::unscheduleAll(const Node* target) {
    for (auto& t : timers_) {
        if (t.key == target) t.removed = true;
    }
    if (!updating_) compact();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return t.key == target && t.name == key && !t.removed; });
}

void Scheduler::update(double dt) {
    framing_ = false;
    ++updating_;
    // Timers added by callbacks lie past this count and wait for the next update. They may also
    // reallocate the vector, hence indexes rather than references.
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (timers_[i].removed) continue;
        // The strong reference keeps the node alive through its own callbacks.
        std::shared_ptr<Node> target = timers_[i].target.lock();
        if (!target) {
            timers_[i].removed = true;
            continue;
        }
        if (timers_[i].startsNextFrame) {
            // Scheduled after this frame's time was counted: none of it is its own.
            timers_[i].startsNextFrame = false;
            continue;
        }
        if (!target->isRunning()) continue;
        timers_[i].elapsed += dt;
        // Several deadlines may pass in one long frame; each gets its call.
        while (!timers_[i].removed && timers_[i].elapsed >= timers_[i].nextDeadline - Action::kTimeEpsilon) {
            Callback fn = timers_[i].fn;  // the callback may unschedule itself
            const float passed = static_cast<float>(timers_[i].interval > 0 ? timers_[i].interval : dt);
            // Counted before the call, so during its last run a callback already finds itself
            // unscheduled and may schedule the same key again.
            if (timers_[i].remaining > 0 && --timers_[i].remaining == 0) timers_[i].removed = true;
            // Without an interval the deadline never moves, so an endless timer would keep this
            // loop going but for the break below.
            timers_[i].nextDeadline += timers_[i].interval;
            fn(passed);
            if (timers_[i].interval <= 0) break;  // an every-frame timer runs once a frame
        }
    }
    --updating_;
    if (!updating_) compact();
}

void Scheduler::clear() { timers_.clear(); }

void Scheduler::compact() {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.removed; }),
                  timers_.end());
}

}  // namespace eng
