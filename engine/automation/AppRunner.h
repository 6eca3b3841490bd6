#pragma once
#include "engine/automation/RunOptions.h"

namespace eng {

class Application;

// Owns the window and the renderer for one run: opens the window (or the
// offscreen surface), calls the launch hook, then runs the frame loop with
// the Director's fixed frame interval until the engine ends.
class AppRunner {
public:
    // Returns the process's exit code: 0 after a clean run, 1 when the run
    // failed (no window, no first scene, a screenshot or dump not written),
    // 2 when the options cannot be followed (a file that cannot be written).
    static int run(Application& app, const RunOptions& options);
    // A headless run says so on stderr, with how to stop it and how to see it.
    static void announce(const RunOptions& options);
};

}  // namespace eng
