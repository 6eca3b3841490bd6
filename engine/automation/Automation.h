#pragma once
#include <cstddef>
#include <string>

#include "engine/automation/EventTrace.h"
#include "engine/automation/ScriptPlayer.h"
#include "engine/media/FrameHook.h"
#include "engine/media/RunOptions.h"

namespace eng {

// One automated run: the trace, the scripted input and the scene dumps the
// options ask for, fitted around the frame loop.
class Automation : public FrameHook {
public:
    explicit Automation(const RunOptions& options);
    ~Automation() override;
    Automation(const Automation&) = delete;
    Automation& operator=(const Automation&) = delete;

    // Opens and hooks up the trace; false with a message when it cannot be written.
    bool start(std::string& error);
    // Before the frame's step: scripted input due at the clock's time.
    void beforeStep() override;
    // After the frame is drawn: dumps due at the clock's time. False (after
    // one log line) when one cannot be written.
    bool afterDraw() override;
    // Unhooks the trace while the engine's clock still tells the run's time.
    void finish() override;

private:
    const RunOptions& options_;
    EventTrace trace_;
    ScriptPlayer player_;
    std::size_t nextDump_ = 0;
};

}  // namespace eng
