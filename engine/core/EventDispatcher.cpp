/*
 * Routes touches and keys to listeners whose node is running. touchBegan() offers a touch to
 * listeners from the top of the draw order down and stores those that claimed it in active_;
 * touchMoved() and finishTouch() then go to these alone, without a new search. Callbacks may
 * change the lists, so the loops run over copies, and nodes are held weakly and checked before a
 * call.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Director.h"
#include "engine/core/Node.h"

namespace eng {
namespace {

// Draw order: children below zero, the node, then the rest.
void visitInDrawOrder(const Node* node, std::unordered_map<const Node*, int>& order, int& counter) {
    // Relies on the children being sorted by ascending z, so one index splits them. With children
    // at z -1 and 0, the first gets number 0, the node 1 and the second 2; the shared counter
    // carries on from one scene to the next.
    const auto kids = node->sortedChildren();
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i)
        visitInDrawOrder(kids[i].get(), order, counter);
    order[node] = counter++;
    for (; i < kids.size(); ++i) visitInDrawOrder(kids[i].get(), order, counter);
}

}  // namespace

void EventDispatcher::addTouchListener(const TouchListener::Ptr& listener,
                                       const std::shared_ptr<Node>& node) {
    if (!listener || !node) return;
    // The raw pointer is a key to compare with, so an entry can still be matched when the weak
    // pointer no longer locks.
    touchListeners_.push_back({listener, node, node.get(), false});
}

void EventDispatcher::addKeyListener(const KeyListener::Ptr& listener, const std::shared_ptr<Node>& node) {
    if (!listener || !node) return;
    keyListeners_.push_back({listener, node, node.get(), false});
}

void EventDispatcher::removeListenersForNode(const Node* node) {
    std::erase_if(touchListeners_, [node](const TouchEntry& e) { return e.key == node; });
    std::erase_if(keyListeners_, [node](const KeyEntry& e) { return e.key == node; });
}

void EventDispatcher::removeTouchListener(const TouchListener::Ptr& listener) {
    std::erase_if(touchListeners_, [&](const TouchEntry& e) { return e.listener == listener; });
}

void EventDispatcher::clear() {
    touchListeners_.clear();
    keyListeners_.clear();
    active_.clear();
}

bool EventDispatcher::blocked() const {
    const Director& d = Director::getInstance();
    return d.isInTransition();
}

std::vector<EventDispatcher::TouchEntry> EventDispatcher::orderedTouchListeners() const {
    std::unordered_map<const Node*, int> order;
    int counter = 0;
    for (const auto& scene : Director::getInstance().activeScenes())
        visitInDrawOrder(scene.get(), order, counter);
    std::vector<std::pair<int, TouchEntry>> ranked;
    for (const auto& e : touchListeners_) {
        auto node = e.node.lock();
        if (!node || !node->isRunning() || !e.listener->enabled) continue;
        auto it = order.find(node.get());
        if (it == order.end()) continue;
        ranked.emplace_back(it->second, e);
    }
    // Higher numbers were drawn later and come first. Equal ranks mean listeners on one node, and
    // the stable sort keeps them in the order they were added.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<TouchEntry> out;
    out.reserve(ranked.size());
    for (auto& r : ranked) out.push_back(std::move(r.second));
    return out;
}

EventDispatcher::ActiveTouch* EventDispatcher::findTouch(int id) {
    for (auto& t : active_) {
        if (t.touch.id == id) return &t;
    }
    return nullptr;
}

void EventDispatcher::touchBegan(int id, Vec2 point) {
    if (blocked()) return;
    // An id names one touch at a time, so a leftover record with this id is dropped without a
    // callback.
    std::erase_if(active_, [id](const ActiveTouch& t) { return t.touch.id == id; });
    ActiveTouch active;
    active.touch = {id, point, point, point};
    const Node* taker = nullptr;
    for (const auto& e : orderedTouchListeners()) {
        auto node = e.node.lock();
        if (!node || !node->isRunning() || !e.listener->onTouchBegan) continue;
        if (e.listener->onTouchBegan(active.touch)) {
            active.claimed.emplace_back(e.listener, e.node);
            // The first to claim is the topmost and is the one reported. If the top listener
            // declines, the second claims without swallowing and the third claims with it, then
            // both are stored, the second's node is the taker and a fourth is not asked.
            if (!taker) taker = node.get();
            if (e.listener->swallowTouches) break;
        }
        if (blocked()) break;
    }
    if (observer_) observer_("began", active.touch, taker);
    if (!active.claimed.empty()) active_.push_back(std::move(active));
}

void EventDispatcher::touchMoved(int id, Vec2 point) {
    ActiveTouch* t = findTouch(id);
    if (!t) return;
    // The position is kept up to date even while delivery is blocked, so the first move delivered
    // afterwards has the right previous point.
    t->touch.previous = t->touch.location;
    t->touch.location = point;
    if (blocked()) return;
    const Touch touch = t->touch;
    const auto claimed = t->claimed;
    for (const auto& [listener, node] : claimed) {
        auto n = node.lock();
        if (n && n->isRunning() && listener->onTouchMoved) listener->onTouchMoved(touch);
    }
}

void EventDispatcher::touchEnded(int id, Vec2 point) { finishTouch(id, point, false); }

void EventDispatcher::touchCancelled(int id, Vec2 point) { finishTouch(id, point, true); }

void EventDispatcher::cancelAllTouches() {
    std::vector<std::pair<int, Vec2>> down;
    for (const auto& t : active_) down.emplace_back(t.touch.id, t.touch.location);
    for (const auto& [id, at] : down) finishTouch(id, at, true);
}

void EventDispatcher::finishTouch(int id, Vec2 point, bool cancelled) {
    ActiveTouch* t = findTouch(id);
    if (!t) return;
    t->touch.previous = t->touch.location;
    t->touch.location = point;
    // The record leaves active_ before the blocked check and the callbacks: a touch that ends
    // during a transition is forgotten too, and a callback that cancels all touches cannot finish
    // this one twice.
    ActiveTouch done = std::move(*t);
    std::erase_if(active_, [id](const ActiveTouch& a) { return a.touch.id == id; });
    if (blocked()) return;
    const Node* taker = nullptr;
    for (const auto& [listener, node] : done.claimed) {
        auto n = node.lock();
        if (!n || !n->isRunning()) continue;
        if (!taker) taker = n.get();
        auto& fn = cancelled ? listener->onTouchCancelled : listener->onTouchEnded;
        if (fn) fn(done.touch);
    }
    if (observer_) observer_(cancelled ? "cancelled" : "ended", done.touch, taker);
}

void EventDispatcher::keyPressed(int keyCode) {
    if (blocked()) return;
    // Keys know no draw order and no swallowing: each enabled listener on a running node is
    // called, in the order they were added.
    const auto entries = keyListeners_;
    for (const auto& e : entries) {
        auto n = e.node.lock();
        if (n && n->isRunning() && e.listener->enabled && e.listener->onKeyPressed)
            e.listener->onKeyPressed(keyCode);
    }
}

void EventDispatcher::keyReleased(int keyCode) {
    if (blocked()) return;
    const auto entries = keyListeners_;
    for (const auto& e : entries) {
        auto n = e.node.lock();
        if (n && n->isRunning() && e.listener->enabled && e.listener->onKeyReleased)
            e.listener->onKeyReleased(keyCode);
    }
}

}  // namespace eng
