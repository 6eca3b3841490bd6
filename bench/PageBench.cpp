#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "Book.h"
#include "Clocks.h"
#include "engine/core/Director.h"
#include "engine/core/Transition.h"
#include "story/Scene12.h"
#include "story/StoryPage.h"

// The real pages over the generated placeholder tree, drawn offscreen at
// 1152 x 864 with the 1024 x 768 design: a page's frame, the frames of a
// page turn (the worst one counts), page creation and page twelve's climax.
// "CPU" is the whole process's processor time.
namespace {

// One frame of a page at rest, its images uploaded; small images share
// atlas pages unless `ownTextures`.
void pageFrame(benchmark::State& state, bool ownTextures) {
    if (!Book::ready(state)) return;
    Book& b = Book::shared();
    if (ownTextures) {
        Book::forgetImages();
        eng::RenderOptions options = b.renderer->options();
        options.packing = false;
        b.renderer->setOptions(options);
    }
    if (!b.open(static_cast<int>(state.range(0)))) {
        state.SkipWithError("page not built");
        return;
    }
    for (int i = 0; i < 3; ++i) b.frame();
    for (auto _ : state) b.frame();
    state.counters["draw_calls"] = b.renderer->drawCallsLastFrame();
    eng::Director::getInstance().reset();
    if (ownTextures) {
        Book::forgetImages();
        b.renderer->setOptions(b.renderer->defaultOptions());
    }
}
void BM_PageFrame(benchmark::State& state) { pageFrame(state, false); }
void BM_PageFrame_EachImageItsOwnTexture(benchmark::State& state) { pageFrame(state, true); }

// A page made by its factory: cold decodes every image, warm finds them cached.
void pageCreation(benchmark::State& state, bool cold) {
    if (!Book::ready(state)) return;
    Book& b = Book::shared();
    b.open(5);
    b.frame();
    for (auto _ : state) {
        state.PauseTiming();
        if (cold) Book::forgetImages();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Book::make(5));
    }
    eng::Director::getInstance().reset();
}
void BM_PageCreation_Cold(benchmark::State& state) { pageCreation(state, true); }
void BM_PageCreation_Warm(benchmark::State& state) { pageCreation(state, false); }

// Next pressed on page four (or Prev on page six) and every frame until page
// five stands alone; the time of an iteration is that turn's worst frame.
void pageTurn(benchmark::State& state, bool cold, bool backward) {
    if (!Book::ready(state)) return;
    Book& b = Book::shared();
    double worstCpu = 0, worstWall = 0;
    for (auto _ : state) {
        if (cold) Book::forgetImages();
        b.open(backward ? 6 : 4);
        for (int i = 0; i < 3; ++i) b.frame();
        StoryPage* from = b.page();
        from->defaultButtonCallback(backward ? from->prevButton.get() : from->nextButton.get());
        double cpu = 0, wall = 0;
        for (int i = 0; i < 150; ++i) {
            const double c0 = processSeconds(), w0 = wallSeconds();
            b.frame();
            cpu = std::max(cpu, processSeconds() - c0);
            wall = std::max(wall, wallSeconds() - w0);
            auto running = eng::Director::getInstance().getRunningScene();
            if (i > 30 && !dynamic_cast<eng::Transition*>(running.get())) break;
        }
        state.SetIterationTime(wall);
        worstCpu = std::max(worstCpu, cpu);
        worstWall = std::max(worstWall, wall);
    }
    state.counters["worst_cpu_ms"] = worstCpu * 1e3;
    state.counters["worst_wall_ms"] = worstWall * 1e3;
    eng::Director::getInstance().reset();
}
void BM_PageTurn_WorstFrame_Cold(benchmark::State& state) { pageTurn(state, true, false); }
void BM_PageTurn_WorstFrame_Warm(benchmark::State& state) { pageTurn(state, false, false); }
void BM_PageTurnBack_WorstFrame_Cold(benchmark::State& state) { pageTurn(state, true, true); }

// Page twelve's climax: Surati touched, 41 sequences started and that frame
// drawn; then a frame with the forty flowers showing.
void climax(benchmark::State& state, double into) {
    if (!Book::ready(state)) return;
    Book& b = Book::shared();
    if (!b.open(12)) {
        state.SkipWithError("page twelve not built");
        return;
    }
    for (int i = 0; i < 3; ++i) b.frame();
    auto* page = dynamic_cast<Scene12*>(b.page());
    const int lead = static_cast<int>(into * 60.0 + 0.5);
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& p : page->pictures) p->stopAllActions();
        for (int n = Scene12::kFirstFlowerPart; n < Scene12::kFirstFlowerPart + Scene12::kFlowers; ++n) {
            page->pictures[static_cast<std::size_t>(n - 1)]->setOpacity(0);
        }
        if (lead == 0) state.ResumeTiming();
        page->playAnimSurati();
        for (int i = 0; i < lead; ++i) b.frame();
        if (lead > 0) state.ResumeTiming();
        b.frame();
    }
    state.counters["draw_calls"] = b.renderer->drawCallsLastFrame();
    eng::Director::getInstance().reset();
}
// A read through the book, each page opened cold and drawn for a few frames:
// the memory resident at its end (decoded pixels are kept once, on the GPU
// side, where the file can be decoded again) and the process's peak.
void BM_ReadThroughTheBook(benchmark::State& state) {
    if (!Book::ready(state)) return;
    Book& b = Book::shared();
    for (auto _ : state) {
        Book::forgetImages();
        for (int n = 1; n <= 12; ++n) {
            if (!b.open(n)) continue;
            for (int i = 0; i < 3; ++i) b.frame();
        }
    }
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["resident_mb"] =
        static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
    state.counters["peak_mb"] = static_cast<double>(usage.ru_maxrss) / 1e3;
    eng::Director::getInstance().reset();
}

void BM_Climax_Page12_StartFrame(benchmark::State& state) { climax(state, 0); }
void BM_Climax_Page12_FortyFlowersFrame(benchmark::State& state) { climax(state, 0.5); }

}  // namespace

BENCHMARK(BM_PageFrame)
    ->DenseRange(1, 12)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_PageFrame_EachImageItsOwnTexture)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_PageCreation_Cold)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_PageCreation_Warm)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_PageTurn_WorstFrame_Cold)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_PageTurn_WorstFrame_Warm)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_PageTurnBack_WorstFrame_Cold)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_ReadThroughTheBook)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Climax_Page12_StartFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_Climax_Page12_FortyFlowersFrame)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
