#include "engine/system/SdlMessageBox.h"

#include <SDL.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <utility>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Set on a box's thread only, and read by the processes forked from it.
struct BoxThread {
    const std::atomic<bool>* closing = nullptr;
    pid_t process = 0;
};
thread_local BoxThread t_box;

void inForkedChild() {
    if (!t_box.closing) return;
    // The box's thread lives as long as the box, so this fires only when the
    // whole app dies (a crash, a kill) and takes the box with it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Forked after the app died, or while the box is being closed: nothing to show.
    if (t_box.closing->load() || ::getppid() != t_box.process) ::_exit(1);
}

void armForks() {
    static const bool armed = ::pthread_atfork(nullptr, nullptr, &inForkedChild) == 0;
    (void)armed;
}

void killChildrenOf(pid_t thread) {
    std::ifstream children("/proc/self/task/" + std::to_string(thread) + "/children");
    for (pid_t pid = 0; children >> pid;) ::kill(pid, SIGKILL);
}

bool showWithSdl(const std::string& title, const std::string& message, std::string& error) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr) == 0)
        return true;
    error = SDL_GetError();
    return false;
}

}  // namespace

SdlMessageBox::SdlMessageBox() : present_(showWithSdl), throughSdl_(true) {}

SdlMessageBox::SdlMessageBox(Present present) : present_(std::move(present)) {}

SdlMessageBox::~SdlMessageBox() { closeShown(); }

bool SdlMessageBox::isHeadless() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    // The null test comes first because strcmp needs a valid string.
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

void SdlMessageBox::show(const std::string& title, const std::string& message) {
    if (throughSdl_ && isHeadless()) {
        ENG_LOGI("MessageBox", "%s: %s", title.c_str(), message.c_str());
        return;
    }
    if (up_) {
        ENG_LOGI("MessageBox", "not shown, a message is up: %s: %s", title.c_str(), message.c_str());
        return;
    }
    // The last box has closed; its thread has ended or is about to.
    if (thread_.joinable()) thread_.join();
    armForks();
    up_ = true;
    // The thread owns copies of the texts.
    thread_ = std::thread([this, title, message] {
        threadId_ = ::gettid();
        t_box = {&closing_, ::getpid()};
        std::string error;
        if (!present_(title, message, error) && !closing_)
            ENG_LOGW("MessageBox", "could not show a message box: %s", error.c_str());
        up_ = false;
    });
}

void SdlMessageBox::closeShown() {
    if (!thread_.joinable()) return;
    closing_ = true;
    // Again until the thread is done: after a killed process SDL may fork the
    // next way of showing the box.
    while (up_) {
        killChildrenOf(threadId_);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    thread_.join();
    threadId_ = 0;
    closing_ = false;
}

}  // namespace eng
