/*
 * Times whole offscreen frames: a director step, the drawing and the wait for GL to finish. Each
 * case goes through frames(), which has Stage::build() replace the director's scene before the
 * timed loop. The view and renderer are borrowed from the shared BenchStage and serve all the
 * cases, so build() sets the frame and design sizes again each time.
 */
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchStage.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/ParticleFlower.h"
#include "engine/core/Sprite.h"
#include "engine/media/GLView.h"
#include "engine/media/Label.h"
#include "engine/media/Renderer.h"

// Offscreen frames of a page-like scene: a background, 128 sprites from four
// textures and five labels, at the app's window and design sizes; one case
// adds a flower burst of 250 live particles on top.
namespace {

// Fills all four channels with the shade, then overwrites each alpha byte. Pixels 0, 7, 14 and so
// on get 128 and the others 255, so the texture is never wholly opaque.
eng::TexturePtr texture(int size, std::uint8_t shade) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size) * size * 4, shade);
    for (std::size_t i = 3; i < px.size(); i += 4) px[i] = (i / 4) % 7 ? 255 : 128;
    return std::make_shared<eng::Texture>(size, size, std::move(px));
}

// Holds plain pointers into BenchStage and owns neither object. Test renderer before calling
// build(), as frames() does.
struct Stage {
    eng::GLView* view = BenchStage::shared().view.get();
    eng::Renderer* renderer = BenchStage::shared().renderer.get();

    // grouped: sprites of one texture are added one after another.
    void build(bool grouped, bool burst) {
        auto& director = eng::Director::getInstance();
        // Drops the scene of the previous case, which frames() leaves running.
        director.reset();
        view->setFrameSize(1152, 864);
        view->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::ShowAll);
        auto scene = eng::Scene::create();
        scene->addChild(eng::LayerColor::create({200, 220, 255, 255}));
        const eng::TexturePtr textures[] = {texture(64, 200), texture(96, 120), texture(128, 90),
                                            texture(48, 250)};
        for (int i = 0; i < 128; ++i) {
            // Grouped, i / 32 gives sprites 0 to 31 the first texture, 32 to 63 the second and so
            // on: three changes of texture in all. Otherwise i % 4 changes it at every sprite.
            auto s = eng::Sprite::createWithTexture(textures[grouped ? i / 32 : i % 4]);
            // Sixteen columns by eight rows, from (40, 60) to (940, 655) for i = 127.
            s->setPosition(40.0f + (i % 16) * 60.0f, 60.0f + (i / 16) * 85.0f);
            s->setRotation(static_cast<float>(i * 7 % 360));
            // Runs from 155 to 254, so no sprite is drawn at full opacity.
            s->setOpacity(static_cast<unsigned char>(155 + i % 100));
            scene->addChild(s);
        }
        for (int i = 0; i < 5; ++i) {
            auto label =
                eng::Label::createWithSystemFont("Pada zaman dahulu, baris " + std::to_string(i + 1), "", 20);
            label->setPosition(512, 700.0f - i * 30.0f);
            label->setColor({0, 0, 0});
            scene->addChild(label);
        }
        if (burst) {
            auto flower = eng::ParticleFlower::create();
            flower->setTexture(texture(32, 230));
            flower->setLife(1000);  // all 250 stay alive while the frames are timed
            flower->setSpeed(0);
            flower->setBlendAdditive(true);
            flower->setPosition(741, 230);
            scene->addChild(flower);
            director.runWithScene(scene);
            // Untimed steps that let the emitter fill up, so that the timed frames carry its full
            // load.
            for (int i = 0; i < 61; ++i) director.step(director.getAnimationInterval());
            return;
        }
        director.runWithScene(scene);
    }
};

Stage& stage() {
    // Made on the first call, so the shared bench stage is first asked for when a case runs, not
    // at program start.
    static Stage s;
    return s;
}

void frames(benchmark::State& state, bool grouped, bool burst = false) {
    Stage& s = stage();
    if (!s.renderer) {
        state.SkipWithError("no offscreen GL ES 2 context");
        return;
    }
    s.build(grouped, burst);
    auto& director = eng::Director::getInstance();
    for (auto _ : state) {
        director.step(director.getAnimationInterval());
        s.renderer->drawFrame();
        glFinish();  // count the rasterising too, not just the submission
    }
    // The count of the last frame alone, not an average.
    state.counters["draw_calls"] = s.renderer->drawCallsLastFrame();
}

void BM_Frame_TexturesInterleaved(benchmark::State& state) { frames(state, false); }
void BM_Frame_TexturesGrouped(benchmark::State& state) { frames(state, true); }
void BM_Frame_TexturesGroupedWithFlowerBurst(benchmark::State& state) { frames(state, true, true); }

}  // namespace

// Process time includes the rasteriser's threads, which the main thread's time would miss; real
// time decides how many iterations run.
BENCHMARK(BM_Frame_TexturesInterleaved)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_Frame_TexturesGrouped)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_Frame_TexturesGroupedWithFlowerBurst)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
// Defines main(), so no other source linked into this executable may define one.
BENCHMARK_MAIN();
