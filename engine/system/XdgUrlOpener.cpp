/*
 * Spawns a program found through PATH with this process's environment, and reports whether it
 * started, not whether a page opened.
 */
#include "engine/system/XdgUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

extern char** environ;

namespace eng {

XdgUrlOpener::XdgUrlOpener(std::string program) : program_(std::move(program)) {}

bool XdgUrlOpener::launch(const std::string& url) {
    std::string program = program_;
    // argv takes writable char pointers, hence the copies.
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns its error code instead of setting errno.
    if (rc != 0) {
        ENG_LOGW("UrlOpener", "could not start %s: %s", program.c_str(), std::strerror(rc));
        return false;
    }
    // Without waitpid the finished child would remain a zombie.
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace eng
