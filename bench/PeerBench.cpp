#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Book.h"
#include "Clocks.h"
#include "DrawList.h"
#include "SdlPeer.h"
#include "engine/core/Director.h"
#include "engine/core/Transition.h"

// Page five's frame at rest drawn by SDL's own 2D renderer from the quads our
// tree draws (same textures, corners, colours and blending, checked pixel by
// pixel against our frame), beside our own frame of the page: the peer alone,
// and both alternately in one run so that the machine's load weighs on both.
namespace {

constexpr int kWidth = 1152;
constexpr int kHeight = 864;
// Linear filtering may round a channel one unit apart.
constexpr int kTolerance = 1;

struct Comparison {
    int maxDiff = 0;
    double differing = 0;  // fraction of pixels with any channel apart
    double beyond = 0;     // fraction of pixels with a channel more than kTolerance apart
    long lit = 0;          // our pixels other than the black of the clear
};

// `ours` as GL reads it (bottom row first), `peer` top row first.
Comparison compare(const std::vector<std::uint8_t>& ours, const std::vector<std::uint8_t>& peer) {
    Comparison c;
    long differing = 0, beyond = 0;
    for (int y = 0; y < kHeight; ++y) {
        const std::uint8_t* a = &ours[static_cast<std::size_t>(kHeight - 1 - y) * kWidth * 4];
        const std::uint8_t* b = &peer[static_cast<std::size_t>(y) * kWidth * 4];
        for (int x = 0; x < kWidth * 4; x += 4) {
            int worst = 0;
            for (int k = 0; k < 4; ++k) worst = std::max(worst, std::abs(a[x + k] - b[x + k]));
            differing += worst > 0;
            beyond += worst > kTolerance;
            c.maxDiff = std::max(c.maxDiff, worst);
            c.lit += a[x] || a[x + 1] || a[x + 2];
        }
    }
    c.differing = static_cast<double>(differing) / (kWidth * kHeight);
    c.beyond = static_cast<double>(beyond) / (kWidth * kHeight);
    return c;
}

SdlPeer* peer(std::string& error) {
    static std::string openError;
    static std::unique_ptr<SdlPeer> p = SdlPeer::open(kWidth, kHeight, openError);
    error = openError;
    return p.get();
}

// Page five open and drawn, its quads recorded and handed to the peer, and
// both frames compared; null (the case skipped) when any of it fails.
SdlPeer* pageFive(benchmark::State& state) {
    if (!Book::ready(state)) return nullptr;
    std::string error;
    SdlPeer* p = peer(error);
    if (!p) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    Book& b = Book::shared();
    if (!b.open(5)) {
        state.SkipWithError("page five not built");
        return nullptr;
    }
    for (int i = 0; i < 3; ++i) b.frame();
    auto& director = eng::Director::getInstance();
    auto running = director.getRunningScene();
    if (!running || dynamic_cast<eng::Transition*>(running.get())) {
        state.SkipWithError("page five not at rest");
        return nullptr;
    }
    DrawList list;
    list.record(*running);
    std::vector<std::uint8_t> ours(static_cast<std::size_t>(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, ours.data());
    if (!p->load(list, director.getView(), error)) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    p->enter();
    p->frame();
    const Comparison c = compare(ours, p->readPixels());
    p->leave();
    state.counters["quads"] = static_cast<double>(list.quads().size());
    state.counters["textures"] = static_cast<double>(list.textureCount());
    state.counters["runs"] = static_cast<double>(list.runCount());
    state.counters["draw_calls"] = b.renderer->drawCallsLastFrame();
    state.counters["max_diff"] = c.maxDiff;
    state.counters["differing_pct"] = c.differing * 100;
    state.counters["beyond_pct"] = c.beyond * 100;
    // The tree walk that our frame does and the peer's does not, timed on its own.
    const double c0 = processSeconds();
    for (int i = 0; i < 100; ++i) list.record(*running);
    state.counters["walk_cpu_us"] = (processSeconds() - c0) * 1e4;
    if (c.lit == 0) {
        state.SkipWithError("our frame is blank");
        return nullptr;
    }
    if (c.beyond > 0) {
        state.SkipWithError("the peer's frame differs from ours");
        return nullptr;
    }
    return p;
}

void BM_Peer_PageFive(benchmark::State& state) {
    SdlPeer* p = pageFive(state);
    if (!p) return;
    p->enter();
    for (int i = 0; i < 3; ++i) p->frame();
    for (auto _ : state) p->frame();
    p->leave();
    eng::Director::getInstance().reset();
}

// Our frame (a step, the tree walk and the drawing) and the peer's (the
// drawing of the list), each timed on its own and taking turns to go first;
// the ratios are ours over the peer's.
void BM_PeerRatio_PageFive(benchmark::State& state) {
    SdlPeer* p = pageFive(state);
    if (!p) return;
    Book& b = Book::shared();
    double oursCpu = 0, oursWall = 0, peerCpu = 0, peerWall = 0;
    const auto timed = [](double& cpu, double& wall, auto&& draw) {
        const double c = processSeconds(), w = wallSeconds();
        draw();
        cpu += processSeconds() - c;
        wall += wallSeconds() - w;
    };
    const auto ours = [&] { timed(oursCpu, oursWall, [&] { b.frame(); }); };
    const auto theirs = [&] {
        p->enter();
        timed(peerCpu, peerWall, [&] { p->frame(); });
        p->leave();
    };
    bool oursFirst = true;
    for (auto _ : state) {
        if (oursFirst) ours();
        theirs();
        if (!oursFirst) ours();
        oursFirst = !oursFirst;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_cpu_ms"] = oursCpu / n * 1e3;
    state.counters["peer_cpu_ms"] = peerCpu / n * 1e3;
    state.counters["cpu_ratio"] = oursCpu / peerCpu;
    state.counters["ours_wall_ms"] = oursWall / n * 1e3;
    state.counters["peer_wall_ms"] = peerWall / n * 1e3;
    state.counters["wall_ratio"] = oursWall / peerWall;
    eng::Director::getInstance().reset();
}

}  // namespace

BENCHMARK(BM_Peer_PageFive)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_PeerRatio_PageFive)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
