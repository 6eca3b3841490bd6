/*
 * Keeps one list of entries and steps it once per update(). The remove methods stop an action and
 * flag its entry; compact() erases flagged entries once no update is running, as erasing earlier
 * would shift the indexes that update() walks by.
 */
#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace eng {

void ActionManager::add(const ActionPtr& action, const std::shared_ptr<Node>& target) {
    if (!action || !target) return;
    // One action object keeps one target's progress; a second run would step it twice a frame.
    for (const auto& e : entries_) {
        // An entry whose node is gone does not block its action from being added again.
        if (e.action == action && !e.removed && !e.target.expired()) {
            ENG_LOGE("ActionManager",
                     "runAction refused: the action already runs on %s; give each node its own",
                     e.key == target.get() ? "this node" : "another node");
            return;
        }
    }
    // Only a weak reference is kept, so an action does not keep its node alive. start() waits for
    // the first update in which the node runs.
    entries_.push_back({target, target.get(), action, false, false});
}

void ActionManager::removeAllFromTarget(const Node* target) {
    for (auto& e : entries_) {
        if (e.key == target && !e.removed) {
            e.removed = true;
            e.action->stop();
        }
    }
    if (!updating_) compact();
}

void ActionManager::remove(const ActionPtr& action) {
    for (auto& e : entries_) {
        if (e.action == action && !e.removed) {
            e.removed = true;
            e.action->stop();
        }
    }
    if (!updating_) compact();
}

void ActionManager::removeByTag(int tag, const Node* target) {
    for (auto& e : entries_) {
        if (e.key == target && !e.removed && e.action->getTag() == tag) {
            e.removed = true;
            e.action->stop();
            // Only the earliest added match goes; others with the same tag keep running.
            break;
        }
    }
    if (!updating_) compact();
}

int ActionManager::countForTarget(const Node* target) const {
    int n = 0;
    for (const auto& e : entries_) {
        // A new node may get the address of a destroyed one, so the key alone is not enough.
        if (e.key == target && !e.removed && !e.target.expired()) ++n;
    }
    return n;
}

void ActionManager::update(double dt) {
    ++updating_;
    // Actions added while stepping wait for the next frame.
    const std::size_t count = entries_.size();
    // Entries are reached by index because a callback may add an action and make the vector
    // reallocate, leaving references or iterators dangling.
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].removed) continue;
        std::shared_ptr<Node> target = entries_[i].target.lock();
        if (!target) {
            entries_[i].removed = true;
            continue;
        }
        if (!target->isRunning()) continue;
        // Hold the action: a callback may stop it or drop its node.
        ActionPtr action = entries_[i].action;
        if (!entries_[i].started) {
            entries_[i].started = true;
            action->start(target.get());
        }
        // The unused rest of dt is dropped here; passing it on matters only inside composed
        // actions.
        action->step(dt);
        if (action->isDone() || action->isStopped()) entries_[i].removed = true;
    }
    --updating_;
    // The counter lets a nested update() leave the erasing to the outermost one.
    if (!updating_) compact();
}

void ActionManager::clear() {
    for (auto& e : entries_) e.action->stop();
    entries_.clear();
}

void ActionManager::compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                   entries_.end());
}

}  // namespace eng
