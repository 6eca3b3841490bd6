#pragma once
#include <sys/types.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "engine/system/MessageBox.h"

namespace eng {

// On the desktop, SDL's message box shown from a thread of its own, so the
// frame loop runs on while it is open. It is modal: one is up at a time, and a
// message that comes while one is up goes to the log instead. Headless (no
// video, or SDL's offscreen or dummy video driver) it is a log line.
//
// On X11 SDL shows the box from a process it forks off the box's thread and
// waits for; that process keeps SDL's SIGTERM handler, so only SIGKILL takes
// the box down. The process also dies with the app.
class SdlMessageBox : public MessageBox {
public:
    // Shows one message and returns once it is closed: true, or false and why.
    using Present =
        std::function<bool(const std::string& title, const std::string& message, std::string& error)>;

    SdlMessageBox();
    // Shows through `present` instead of SDL, with or without video.
    explicit SdlMessageBox(Present present);
    ~SdlMessageBox() override;
    SdlMessageBox(const SdlMessageBox&) = delete;
    SdlMessageBox& operator=(const SdlMessageBox&) = delete;

    void show(const std::string& title, const std::string& message) override;
    // Kills what the box's thread started to show the message, then joins the thread.
    void closeShown() override;

    static bool isHeadless();

private:
    Present present_;
    bool throughSdl_ = false;
    std::thread thread_;
    std::atomic<bool> up_{false};
    std::atomic<bool> closing_{false};
    std::atomic<pid_t> threadId_{0};
};

}  // namespace eng
