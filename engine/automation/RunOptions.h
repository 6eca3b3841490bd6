#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/automation/InputScript.h"

namespace eng {

// Command-line options of the app's executable, for automation.
struct RunOptions {
    bool headless = false;
    std::optional<double> quitAfter;                          // engine-clock seconds
    std::vector<std::pair<double, std::string>> screenshots;  // (engine-clock seconds, PNG path), by time
    std::vector<ScriptedInput> inputs;                        // from --script and --at, by time
    std::vector<std::string> scripts;                   // the --script files, which no output may overwrite
    std::string trace;                                  // event trace file
    std::vector<std::pair<double, std::string>> dumps;  // (engine-clock seconds, JSON path), by time
    std::string resources;
    std::optional<std::uint32_t> seed;  // every random source, see SeededRun
    std::optional<std::string> scene;   // the first scene by name; the app looks it up
    int width = 1152;
    int height = 864;
    bool help = false;

    // Scripted input, a trace or a dump: the clock then also runs while the
    // frame loop is stopped, so scripted times are reached.
    bool automated() const { return !inputs.empty() || !trace.empty() || !dumps.empty(); }
    // None of the automation options: a person's run, which keeps to real
    // time headless as in a window; checked runs go as fast as frames come.
    bool plain() const {
        return inputs.empty() && trace.empty() && dumps.empty() && screenshots.empty() && !quitAfter;
    }

    // Empty with a message in `error` on a bad option.
    static std::optional<RunOptions> parse(const std::vector<std::string>& args, std::string& error);
    static const char* usage();
    // False with a one-line message when the trace, a screenshot or a dump
    // cannot be written, or would overwrite a script or another output.
    // Creates nothing.
    bool checkOutputs(std::string& error) const;
};

}  // namespace eng
