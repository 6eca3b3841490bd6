/*
 * Times the start of a burst of action sequences and the step that first advances them, with no
 * drawing. The scene is built once, outside the timed loop. Each iteration then starts its
 * sequences, steps the director by one interval and, with the clock paused, stops them again, so
 * that it begins as the one before did.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Sprite.h"
#include "engine/core/actions/Actions.h"

// The last page's climax: one body sequence and forty flower sequences,
// all started in one frame, and that frame's step (the frame budget is
// 16.7 ms).
namespace {

using namespace eng::act;

void BM_Climax_FortyOneSequencesStartedInOneFrame(benchmark::State& state) {
    auto& director = eng::Director::getInstance();
    director.reset();
    auto scene = eng::Scene::create();
    auto layer = eng::Node::create<eng::Layer>();
    scene->addChild(layer);
    auto body = eng::Sprite::createEmpty();
    layer->addChild(body);
    std::vector<eng::Sprite::Ptr> flowers;
    for (int k = 0; k < 40; ++k) {
        flowers.push_back(eng::Sprite::createEmpty());
        flowers.back()->setOpacity(0);
        layer->addChild(flowers.back());
    }
    director.runWithScene(scene);
    director.step(director.getAnimationInterval());
    for (auto _ : state) {
        body->runAction(
            seq({call([] {}), repeat(seq({moveBy(0.8, {4, 4}), moveBy(0.8, {-4, -4})}), 3), call([] {})}));
        for (int k = 0; k < 40; ++k) {
            // The targets lie on a diagonal from (207, 116) for k = 0 to (441, 311) for k = 39.
            const eng::Vec2 target{207.0f + static_cast<float>(k * 6), 116.0f + static_cast<float>(k * 5)};
            flowers[static_cast<std::size_t>(k)]->runAction(
                seq({spawn({jumpTo(1.0, target, 40, 1), fadeIn(0.3)}),
                     repeat(seq({moveBy(0.5, {3, 3}), moveBy(0.5, {-3, -3})}), 3), fadeOut(0.4),
                     place({352, 212})}));
        }
        director.step(director.getAnimationInterval());
        state.PauseTiming();
        // One step ends none of these sequences (the body's moves alone last 3 x 1.6 = 4.8 s), so
        // without the stops 41 more would pile up with each iteration.
        body->stopAllActions();
        for (const auto& f : flowers) f->stopAllActions();
        state.ResumeTiming();
    }
    director.reset();
}

}  // namespace

BENCHMARK(BM_Climax_FortyOneSequencesStartedInOneFrame)->Unit(benchmark::kMicrosecond);
