#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "AppProcess.h"
#include "Clocks.h"

// The real executable from its own start: headless over the generated tree,
// quitting right after its first frame (--quit-after 0). Its trace goes to a
// pipe; the line it logs once that frame is swapped marks the first frame
// and the moment it is asked to quit. Start-up is process start to that
// line, exit is that line to the process having ended.
namespace {

struct Launch {
    double firstFrame = 0;  // seconds from spawning to the line
    double exit = 0;        // seconds from the line to the process reaped
    std::string error;
};

Launch launchOnce() {
    Launch out;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        out.error = std::string("pipe: ") + std::strerror(errno);
        return out;
    }
    AppProcess run({"--trace", "/dev/fd/3", "--quit-after", "0"}, ends[1]);
    close(ends[1]);
    if (!run.error().empty()) {
        close(ends[0]);
        out.error = run.error();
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
    run.reap();
    const double ended = wallSeconds();
    if (quitting == 0) {
        out.error = "no first frame in the trace";
    } else if (!run.endedCleanly()) {
        out.error = "the run did not end cleanly";
    }
    out.firstFrame = quitting - run.started();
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
