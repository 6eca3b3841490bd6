#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "Book.h"
#include "engine/core/Director.h"
#include "engine/core/ParticleSystem.h"
#include "games/SceneGameSticker.h"

// The sticker game's sparkles at their fullest (a flower burst of 250) over the
// board, drawn offscreen at 1152 x 864 as a page is. The scene is held still
// so every frame draws the same burst.
namespace {

int liveParticles(eng::Node& node) {
    int live = 0;
    if (auto* burst = dynamic_cast<eng::ParticleSystem*>(&node)) live += burst->getParticleCount();
    for (const auto& child : node.getChildren()) live += liveParticles(*child);
    return live;
}

void BM_StickerSparklesFrame(benchmark::State& state) {
    if (!Book::ready(state)) return;
    Book& b = Book::shared();
    auto& director = eng::Director::getInstance();
    director.reset();
    b.view->setFrameSize(1152, 864);
    b.view->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::ShowAll);
    auto scene = SceneGameSticker::scene();
    auto* game = scene ? dynamic_cast<SceneGameSticker*>(scene->getChildByTag(1).get()) : nullptr;
    if (!game) {
        state.SkipWithError("sticker game not built");
        return;
    }
    director.runWithScene(scene);
    for (int i = 0; i < 90; ++i) b.frame();
    game->addParticle({512, 384});
    // Emission runs a second at 250 a second: on to the frame with the most alive.
    for (int i = 0, last = -1; i < 120; ++i) {
        b.frame();
        const int live = liveParticles(*scene);
        if (live < last) break;
        last = live;
    }
    for (auto _ : state) {
        b.renderer->drawFrame();
        glFinish();
    }
    state.counters["particles"] = liveParticles(*scene);
    state.counters["draw_calls"] = b.renderer->drawCallsLastFrame();
    director.reset();
}

}  // namespace

BENCHMARK(BM_StickerSparklesFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
