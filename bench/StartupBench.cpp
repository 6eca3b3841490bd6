#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

// The real executable from its own start: headless over the generated tree,
// quitting right after its first frame (--quit-after 0). Its trace goes to a
// pipe; the line it logs once that frame is swapped marks the first frame
// and the moment it is asked to quit. Start-up is process start to that
// line, exit is that line to the process having ended.
namespace {

double wallSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Launch {
    double firstFrame = 0;  // seconds from spawning to the line
    double exit = 0;        // seconds from the line to the process reaped
    std::string error;
};

Launch launchOnce() {
    Launch out;
    const std::filesystem::path tree = KAL_PLACEHOLDER_TREE;
    if (!std::filesystem::exists(tree / ".written")) {
        out.error = "build the placeholder_resources target first";
        return out;
    }
    const auto scratch = std::filesystem::temp_directory_path() / "kal-bench-startup";
    std::filesystem::create_directories(scratch);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        out.error = std::string("pipe: ") + std::strerror(errno);
        return out;
    }
    std::vector<std::string> args = {KAL_APP_EXECUTABLE, "--headless", "--resources",  tree.string(),
                                     "--trace",          "/dev/fd/3",  "--quit-after", "0"};
    std::vector<std::string> env = {"XDG_DATA_HOME=" + scratch.string()};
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
    posix_spawn_file_actions_adddup2(&actions, ends[1], 3);  // the copy on 3 stays open across exec
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const double start = wallSeconds();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (spawned != 0) {
        close(ends[0]);
        out.error = std::string("spawn ") + KAL_APP_EXECUTABLE + ": " + std::strerror(spawned);
        return out;
    }

    std::string text;
    double quitting = 0;
    char buffer[4096];
    for (ssize_t n; quitting == 0 && (n = read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.find("\"AppRunner\" \"quitting at") != std::string::npos) quitting = wallSeconds();
    }
    close(ends[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    const double ended = wallSeconds();
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    if (quitting == 0) {
        out.error = "no first frame in the trace";
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        out.error = "the run did not end cleanly";
    }
    out.firstFrame = quitting - start;
    out.exit = ended - quitting;
    return out;
}

// Iteration time: process start to the first frame swapped (worst_ms the
// slowest start); exit_ms: asking to quit to the process ended, on average.
void BM_Startup_FirstFrame(benchmark::State& state) {
    double exitTotal = 0;
    double worst = 0;
    for (auto _ : state) {
        const Launch launch = launchOnce();
        if (!launch.error.empty()) {
            state.SkipWithError(launch.error.c_str());
            return;
        }
        state.SetIterationTime(launch.firstFrame);
        exitTotal += launch.exit;
        worst = std::max(worst, launch.firstFrame);
    }
    state.counters["exit_ms"] = exitTotal * 1e3 / static_cast<double>(state.iterations());
    state.counters["worst_ms"] = worst * 1e3;
}

}  // namespace

BENCHMARK(BM_Startup_FirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
