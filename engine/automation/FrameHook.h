#pragma once

namespace eng {

// What a run adds around each frame of the loop (the automation: scripted
// input before the step, dumps after the draw). The loop knows only this; a
// run with a hook keeps its clock going while the loop is stopped.
class FrameHook {
public:
    virtual ~FrameHook() = default;
    // Before the frame's step.
    virtual void beforeStep() = 0;
    // After the frame is drawn, before the swap; false (after its own log
    // line) when something the run asked for could not be written.
    virtual bool afterDraw() = 0;
    // After the last frame, while the clock still tells the run's time; false
    // (after its own stderr line) when what it wrote could not be kept.
    virtual bool finish() = 0;
};

}  // namespace eng
