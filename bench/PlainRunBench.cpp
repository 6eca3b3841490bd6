#include <benchmark/benchmark.h>
#include <signal.h>

#include <chrono>
#include <string>
#include <thread>

#include "AppProcess.h"
#include "Clocks.h"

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
    AppProcess run({});
    if (!run.error().empty()) {
        out.error = run.error();
        return out;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(kRunSeconds));
    const bool endedEarly = run.reap(true);
    if (!endedEarly) {
        kill(run.pid(), SIGINT);
        run.reap();
    }
    out.wall = wallSeconds() - run.started();
    out.processor = run.processorSeconds();
    if (endedEarly) {
        out.error = "the run ended by itself before it was stopped";
    } else if (!run.endedCleanly()) {
        out.error = "the run did not end cleanly on Ctrl+C";
    }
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
