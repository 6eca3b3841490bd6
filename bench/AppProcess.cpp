/*
 * Spawns the application with a private data folder, then collects its exit status and processor
 * time. The constructor does all the setup and leaves a message in error_ if a step fails; reap()
 * fills in the figures that endedCleanly() and processorSeconds() read, so it has to succeed
 * before they mean anything.
 */
#include "AppProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "Clocks.h"

extern char** environ;

namespace {

// The pointers lead into the strings themselves, so `texts` must stay alive and unchanged until
// the spawn. The closing null ends the list for posix_spawn.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> p;
    for (std::string& t : texts) p.push_back(t.data());
    p.push_back(nullptr);
    return p;
}

}  // namespace

AppProcess::AppProcess(const std::vector<std::string>& args, int traceFd) {
    const std::filesystem::path tree = KAL_PLACEHOLDER_TREE;
    if (!std::filesystem::exists(tree / ".written")) {
        error_ = "build the placeholder_resources target first";
        return;
    }
    std::string scratch = (std::filesystem::temp_directory_path() / "kal-bench-run-XXXXXX").string();
    if (!mkdtemp(scratch.data())) {
        error_ = std::string("mkdtemp: ") + std::strerror(errno);
        return;
    }
    // Set only once the folder exists, so the destructor removes nothing else.
    scratch_ = scratch;
    std::vector<std::string> argv = {KAL_APP_EXECUTABLE, "--headless", "--resources", tree.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = {"XDG_DATA_HOME=" + scratch_};
    for (char** e = environ; *e; ++e) {
        // The inherited setting is dropped, leaving the scratch folder as the only value the child
        // can find.
        if (std::strncmp(*e, "XDG_DATA_HOME=", 14) != 0) env.emplace_back(*e);
    }
    std::vector<char*> argp = pointers(argv);
    std::vector<char*> envp = pointers(env);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (traceFd >= 0) posix_spawn_file_actions_adddup2(&actions, traceFd, 3);  // the copy on 3 stays open
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    started_ = wallSeconds();
    const int spawned = posix_spawn(&pid_, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number instead of setting errno. A pid of 0 tells reap() and
    // the destructor that there is no child.
    if (spawned != 0) {
        pid_ = 0;
        error_ = std::string("spawn ") + KAL_APP_EXECUTABLE + ": " + std::strerror(spawned);
    }
}

AppProcess::~AppProcess() {
    if (pid_ > 0 && !reaped_) {
        // Killed and waited for before the folder goes, so the child cannot write into it during
        // removal.
        kill(pid_, SIGKILL);
        reap();
    }
    std::error_code ignored;
    if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ignored);
}

bool AppProcess::reap(bool noHang) {
    // A child already reaped is not waited for again, since the system may have given its pid to
    // another process.
    if (pid_ <= 0 || reaped_) return reaped_;
    for (;;) {
        const pid_t got = wait4(pid_, &status_, noHang ? WNOHANG : 0, &usage_);
        if (got == pid_) return reaped_ = true;
        // 0 comes back only with WNOHANG, for a child still running; a wait cut short by a signal
        // is tried again.
        if (got == 0 || errno != EINTR) return false;
    }
}

bool AppProcess::endedCleanly() const { return reaped_ && WIFEXITED(status_) && WEXITSTATUS(status_) == 0; }

double AppProcess::processorSeconds() const {
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage_.ru_utime) + seconds(usage_.ru_stime);
}
