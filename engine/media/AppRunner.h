#pragma once
#include "engine/media/RunOptions.h"

namespace eng {

class Application;

// Owns the window and the renderer for one run: opens the window (or the
// offscreen surface), calls the launch hook, then runs the frame loop with
// the Director's fixed frame interval until the engine ends.
class AppRunner {
public:
    // Parses the options; returns the process's exit code.
    static int run(Application& app, int argc, char** argv);
    static int run(Application& app, const RunOptions& options);
};

}  // namespace eng
