#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EventListener.h"

namespace eng {

class Node;

// Delivers touches and keys to listeners bound to running nodes. Nothing is
// delivered while a transition runs: a touch that begins, moves, ends or is
// cancelled then reaches neither scene, and a touch that began before the
// transition and ends during it is dropped without its end.
class EventDispatcher {
public:
    void addTouchListener(const TouchListener::Ptr& listener, const std::shared_ptr<Node>& node);
    void addKeyListener(const KeyListener::Ptr& listener, const std::shared_ptr<Node>& node);
    void removeListenersForNode(const Node* node);
    void removeTouchListener(const TouchListener::Ptr& listener);
    void clear();

    void touchBegan(int id, Vec2 designPoint);
    void touchMoved(int id, Vec2 designPoint);
    void touchEnded(int id, Vec2 designPoint);
    void touchCancelled(int id, Vec2 designPoint);
    // Cancels every touch that is down, each to the listeners that took it
    // (the window loses focus, is minimised or goes to the background).
    void cancelAllTouches();
    bool hasActiveTouches() const { return !active_.empty(); }
    void keyPressed(int keyCode);
    void keyReleased(int keyCode);

    // Observes which listener's node took a touch (automation trace).
    using TouchObserver = std::function<void(const char* phase, const Touch&, const Node* taker)>;
    void setTouchObserver(TouchObserver observer) { observer_ = std::move(observer); }

private:
    struct TouchEntry {
        TouchListener::Ptr listener;
        std::weak_ptr<Node> node;
        const Node* key = nullptr;
        bool removed = false;
    };
    struct KeyEntry {
        KeyListener::Ptr listener;
        std::weak_ptr<Node> node;
        const Node* key = nullptr;
        bool removed = false;
    };
    struct ActiveTouch {
        Touch touch;
        std::vector<std::pair<TouchListener::Ptr, std::weak_ptr<Node>>> claimed;
    };
    bool blocked() const;
    ActiveTouch* findTouch(int id);
    void finishTouch(int id, Vec2 point, bool cancelled);
    // Running listeners, the one of the node drawn last first.
    std::vector<TouchEntry> orderedTouchListeners() const;

    std::vector<TouchEntry> touchListeners_;
    std::vector<KeyEntry> keyListeners_;
    std::vector<ActiveTouch> active_;
    TouchObserver observer_;
};

}  // namespace eng
