#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Clocks.h"

extern char** environ;

// The real executable as a person starts it where there is no display:
// headless over the generated tree with no automation option, left alone for
// a fixed wall time, then stopped as Ctrl+C stops it. What it costs is the
// processor time of the whole process over that time: a run paced to the
// frame interval pays for its frames only, an unpaced one keeps every core of
// the software rasteriser busy.
namespace {

constexpr double kRunSeconds = 10;

struct PlainRun {
    double wall = 0;       // spawn to reaped
    double processor = 0;  // user and system time of the run
    std::string error;
};

PlainRun runOnce() {
    PlainRun out;
    const std::filesystem::path tree = KAL_PLACEHOLDER_TREE;
    if (!std::filesystem::exists(tree / ".written")) {
        out.error = "build the placeholder_resources target first";
        return out;
    }
    std::string scratch = (std::filesystem::temp_directory_path() / "kal-bench-plain-XXXXXX").string();
    if (!mkdtemp(scratch.data())) {
        out.error = std::string("mkdtemp: ") + std::strerror(errno);
        return out;
    }
    std::vector<std::string> args = {KAL_APP_EXECUTABLE, "--headless", "--resources", tree.string()};
    std::vector<std::string> env = {"XDG_DATA_HOME=" + scratch};
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "XDG_DATA_HOME=", 14) != 0) env.emplace_back(*e);
    }
    auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> p;
        for (std::string& t : texts) p.push_back(t.data());
        p.push_back(nullptr);
        return p;
    };
    std::vector<char*> argv = pointers(args);
    std::vector<char*> envp = pointers(env);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const double start = wallSeconds();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        out.error = std::string("spawn ") + KAL_APP_EXECUTABLE + ": " + std::strerror(spawned);
        std::filesystem::remove_all(scratch);
        return out;
    }

    std::this_thread::sleep_for(std::chrono::duration<double>(kRunSeconds));
    int status = 0;
    rusage usage{};
    const bool endedEarly = wait4(pid, &status, WNOHANG, &usage) == pid;
    if (!endedEarly) {
        kill(pid, SIGINT);
        while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
        }
    }
    out.wall = wallSeconds() - start;
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    out.processor = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    if (endedEarly) {
        out.error = "the run ended by itself before it was stopped";
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        out.error = "the run did not end cleanly on Ctrl+C";
    }
    std::filesystem::remove_all(scratch);
    return out;
}

// Iteration time: the run's wall time (ten seconds and its exit);
// cpu_s: its processor time, on average; cores: that over the wall time.
void BM_PlainHeadlessRun_TenSeconds(benchmark::State& state) {
    double processor = 0;
    double wall = 0;
    for (auto _ : state) {
        const PlainRun run = runOnce();
        if (!run.error.empty()) {
            state.SkipWithError(run.error.c_str());
            return;
        }
        state.SetIterationTime(run.wall);
        processor += run.processor;
        wall += run.wall;
    }
    state.counters["cpu_s"] = processor / static_cast<double>(state.iterations());
    state.counters["cores"] = processor / wall;
}

}  // namespace

BENCHMARK(BM_PlainHeadlessRun_TenSeconds)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(3);
