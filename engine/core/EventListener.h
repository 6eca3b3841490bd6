#pragma once
#include <functional>
#include <memory>

#include "engine/core/Touch.h"

namespace eng {

// Asked in scene-graph order: the node drawn last first. A listener that takes
// a touch (began returns true) gets its moved, ended and cancelled events; with
// swallowing on, the touch then goes to no later listener.
class TouchListener {
public:
    using Ptr = std::shared_ptr<TouchListener>;
    static Ptr create() { return std::make_shared<TouchListener>(); }

    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;
    bool swallowTouches = false;
    bool enabled = true;
};

// The back key is code 6 (shared with Escape).
class KeyListener {
public:
    using Ptr = std::shared_ptr<KeyListener>;
    static constexpr int kBackKey = 6;
    static Ptr create() { return std::make_shared<KeyListener>(); }

    std::function<void(int keyCode)> onKeyPressed;
    std::function<void(int keyCode)> onKeyReleased;
    bool enabled = true;
};

}  // namespace eng
