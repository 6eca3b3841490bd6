#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "SceneTest.h"
#include "engine/core/ParticleSystem.h"
#include "engine/media/ImagePrefetcher.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/system/CRandom.h"
#include "engine/system/Random.h"
#include "games/SceneGameDressUpSingle.h"
#include "games/SceneGameSticker.h"
#include "scenes/SceneSplash.h"
#include "story/Scene09.h"
#include "support/DrawTest.h"

namespace kaltest {
namespace {

// The real scenes at the moments they treat an image as a texture of its
// own (a sheet's frames, a picture made from another's texture, a burst or a
// bar using an image, an image the cache has let go) draw the same with
// small images packed into shared pages as with a texture each.
class PackedScenesDrawTest : public DrawTest<SceneTest> {
protected:
    struct Shot {
        eng::Screenshot::Pixels pixels;
        int drawCalls;
    };
    using Drive = std::function<void()>;

    void TearDown() override {
        if (renderer) renderer->setOptions(renderer->defaultOptions());
        DrawTest<SceneTest>::TearDown();
    }

    // Draws the running scene and keeps the frame.
    void capture() {
        eng::ImagePrefetcher::getInstance().waitIdle();
        draw();
        shots.push_back({shot, renderer->drawCallsLastFrame()});
    }
    // Packed, the two images went into one page; otherwise each has a texture of its own.
    void expectSharedWhenPacked(const eng::TexturePtr& a, const eng::TexturePtr& b) {
        ASSERT_TRUE(a && b);
        EXPECT_EQ(renderer->textureName(*a) == renderer->textureName(*b), packed_);
    }

    // Runs `drive` from nothing decoded or uploaded, packed or not, in a
    // window of `window` pixels, with the same random numbers each time; the
    // frames it captured.
    std::vector<Shot> render(const Drive& drive, bool packed, eng::Size window) {
        held.reset();
        fresh();
        eng::ImagePrefetcher::getInstance().waitIdle();
        eng::SpriteFrameCache::getInstance().removeAll();
        eng::TextureCache::getInstance().removeAll();
        view->setFrameSize(static_cast<int>(window.width), static_cast<int>(window.height));
        view->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::ShowAll);
        eng::RenderOptions options = renderer->options();
        options.packing = packed_ = packed;
        renderer->setOptions(options);
        eng::CRandom::reset();
        eng::CRandom::setTimeSource([] { return std::time_t{42}; });
        eng::Random::seed(7);
        eng::ParticleSystem::seedEmitters(11);
        shots.clear();
        drive();
        return std::move(shots);
    }

    static int largestDifference(const eng::Screenshot::Pixels& a, const eng::Screenshot::Pixels& b) {
        if (a.rgba.size() != b.rgba.size() || a.rgba.empty()) return 256;
        int most = 0;
        for (std::size_t i = 0; i < a.rgba.size(); ++i)
            most = std::max(most, std::abs(a.rgba[i] - b.rgba[i]));
        return most;
    }

    std::vector<Shot> shots;
    bool packed_ = false;
};

TEST_F(PackedScenesDrawTest, EachSceneDrawsTheSamePackedAsWithATextureEach) {
    eng::EventDispatcher& events = director().getEventDispatcher();
    const auto dragTo = [&](eng::Vec2 from, eng::Vec2 to) {
        events.touchBegan(1, from);
        frame();
        events.touchMoved(1, to);
        frame();
        events.touchEnded(1, to);
    };
    const auto particles = [](eng::Node& layer) {
        int n = 0;
        for (const auto& c : layer.getChildren()) {
            if (auto* p = dynamic_cast<eng::ParticleSystem*>(c.get())) n += p->getParticleCount();
        }
        return n;
    };
    struct Row {
        const char* name;
        Drive drive;
    };
    const Row rows[] = {
        {"page nine's flame, out and lit again, through its frames",
         [&] {
             auto* page = openWith<Scene09>(&Scene09::scene, false, false);
             ASSERT_NE(page, nullptr);
             until(0.1);
             touch(centre(page->touchRect[0]));
             until(0.7);
             touch(centre(page->touchRect[0]));
             for (double at : {1.0, 1.3, 1.5, 1.7}) {
                 until(at);
                 capture();
             }
             EXPECT_TRUE(page->flameLit);
             expectSharedWhenPacked(page->pictures[1]->getTexture(), page->pictures[2]->getTexture());
         }},
        {"the sticker board, and a sticker dropped on its place",
         [&] {
             auto* game = openWith<SceneGameSticker>(&SceneGameSticker::scene);
             ASSERT_NE(game, nullptr);
             until(1.0);
             capture();
             const auto first = static_cast<std::size_t>(game->dealOrder[0]);
             dragTo(game->stickers[first]->getPosition(), game->targets[first]->getPosition());
             until(1.3);
             EXPECT_GT(particles(*game), 0);
             capture();
             expectSharedWhenPacked(game->stickers[first]->getTexture(), game->columns[0]->getTexture());
         }},
        {"the dress-up wind, then the burst in a dress's texture",
         [&] {
             auto* game = openWith<SceneGameDressUpSingle>(&SceneGameDressUpSingle::scene);
             ASSERT_NE(game, nullptr);
             until(2.0);
             touch(SceneGameDressUpSingle::kButtonPositions[1]);
             until(2.5);
             capture();
             for (double at : {3.15, 3.4}) {
                 until(at);
                 EXPECT_GT(particles(*game), 0);
                 capture();
             }
             expectSharedWhenPacked(game->dresses[1]->getTexture(), game->dressButtons[0]->getTexture());
         }},
        {"the splash's bar part-way, its star and burst, then both after the cache let go of the star",
         [&] {
             auto* splash = run<SceneSplash>(&SceneSplash::scene);
             ASSERT_NE(splash, nullptr);
             for (double at : {6.64, 7.3}) {
                 until(at);
                 capture();
             }
             until(10.2);
             EXPECT_EQ(eng::TextureCache::getInstance().get(SceneSplash::kStarImage), nullptr);
             capture();
             until(10.4);
             capture();
             expectSharedWhenPacked(splash->starTexture, splash->logo->getTexture());
             expectSharedWhenPacked(splash->progressBar->getSprite()->getTexture(),
                                    splash->logo->getTexture());
         }},
    };
    // At the design size every texel is read at its centre; a window scaled
    // by an odd factor reads between texels, and so each cell's border too.
    const eng::Size windows[] = {{1024, 768}, {777, 581}};
    for (const Row& row : rows) {
        for (const eng::Size window : windows) {
            SCOPED_TRACE(std::string(row.name) + " in " + std::to_string(static_cast<int>(window.width)) +
                         " x " + std::to_string(static_cast<int>(window.height)));
            const auto own = render(row.drive, false, window);
            const auto packed = render(row.drive, true, window);
            ASSERT_EQ(packed.size(), own.size());
            ASSERT_FALSE(own.empty());
            for (std::size_t k = 0; k < own.size(); ++k) {
                SCOPED_TRACE("frame " + std::to_string(k + 1));
                EXPECT_LE(largestDifference(packed[k].pixels, own[k].pixels), 1);
                EXPECT_LT(packed[k].drawCalls, own[k].drawCalls);
            }
        }
    }
}

}  // namespace
}  // namespace kaltest
