#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/automation/InputScript.h"

namespace eng {

class EventTrace;

// Plays scripted input into the running engine, once a frame before its
// step. A touch begins on the frame it is due, moves on the next (if it
// moves) and ends (or is cancelled) on the frame after that; the back key is
// released the frame after it is pressed. Each scripted touch has its own id,
// from 1.
class ScriptPlayer {
public:
    struct Hooks {
        std::function<void()> background;
        std::function<void()> foreground;
    };

    // `inputs` sorted by time; `trace` may be null.
    ScriptPlayer(std::vector<ScriptedInput> inputs, Hooks hooks, EventTrace* trace);
    // Follow-up phases of earlier input first, then everything due by `now`.
    void deliver(double now);
    bool finished() const { return next_ == inputs_.size() && later_.empty(); }

private:
    struct Later {
        int framesToWait = 0;
        std::function<void()> run;
    };
    void start(const ScriptedInput& input);
    void note(const std::string& detail) const;

    std::vector<ScriptedInput> inputs_;
    std::size_t next_ = 0;
    Hooks hooks_;
    EventTrace* trace_;
    std::vector<Later> later_;
    int nextTouchId_ = 1;
};

}  // namespace eng
