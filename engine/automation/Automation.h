#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "engine/automation/EventTrace.h"
#include "engine/automation/FrameHook.h"
#include "engine/automation/RunOptions.h"
#include "engine/automation/ScriptPlayer.h"

namespace eng {

// One automated run: the trace, the scripted input and the scene dumps the
// options ask for, fitted around the frame loop.
class Automation : public FrameHook {
public:
    // The hook the options ask for: null when they ask for none; false with
    // `error` when it cannot start.
    static bool forRun(const RunOptions& options, std::unique_ptr<FrameHook>& hook, std::string& error);

    explicit Automation(const RunOptions& options);
    ~Automation() override;
    Automation(const Automation&) = delete;
    Automation& operator=(const Automation&) = delete;

    // Opens and hooks up the trace and puts the sound player on the engine's
    // clock; false with a message when the trace cannot be written.
    bool start(std::string& error);
    // Before the frame's step: scripted input due at the clock's time.
    void beforeStep() override;
    // After the frame is drawn: dumps due at the clock's time. False (after
    // one log line) when one cannot be written, or (after one stderr line)
    // when the trace could not be.
    bool afterDraw() override;
    // Unhooks and closes the trace while the engine's clock still tells the
    // run's time, and gives the sound player back its device's time; false
    // (after one stderr line) when the trace could not be written.
    bool finish() override;

private:
    bool traceKept();

    const RunOptions& options_;
    EventTrace trace_;
    ScriptPlayer player_;
    std::size_t nextDump_ = 0;
    bool followingClock_ = false;  // the sound player counts time on the engine's clock
    bool finished_ = false;
    bool traceKept_ = true;
};

}  // namespace eng
