/*
 * Follows the splash scene along its fixed timeline: the sounds at 0, 4 and 6 s, the progress bar
 * from 6 s, the star's burst at 7 s and the fade to the menu at 10 s. The tests stop the clock one
 * frame before and after a moment to pin it down. They look into the scene even after it has left,
 * which works because the base fixture's run() keeps a shared hold on it.
 */
#include "SceneTest.h"
#include "engine/core/ParticleFlower.h"
#include "engine/media/TextureCache.h"
#include "scenes/SceneSplash.h"

namespace kaltest {
namespace {

class SceneSplashTest : public SceneTest {
protected:
    SceneSplash* open() { return splash = run<SceneSplash>(&SceneSplash::scene); }
    // Searches the scene's direct children for the particle node, so null means that the burst has
    // not been added yet.
    eng::ParticleFlower* burst() const {
        for (const auto& c : splash->getChildren()) {
            if (auto* p = dynamic_cast<eng::ParticleFlower*>(c.get())) return p;
        }
        return nullptr;
    }
    // Reads the cache without loading anything, so null shows that the star's entry has been
    // dropped.
    static eng::TexturePtr cachedStar() {
        return eng::TextureCache::getInstance().get(SceneSplash::kStarImage);
    }
    // A plain pointer that owns nothing. It stays valid through the base's held member until the
    // next open() replaces that.
    SceneSplash* splash = nullptr;
};

TEST_F(SceneSplashTest, TheTimelineFromTheMakerToTheMenu) {
    open();
    until(10.0 - kFrame);
    EXPECT_EQ(timesOf("sfx/orvikarya.ogg"), std::vector<double>{0.0});
    ASSERT_EQ(timesOf("sfx/splash_lumo.ogg").size(), 1u);
    EXPECT_NEAR(timesOf("sfx/splash_lumo.ogg")[0], 4.0, kTolerance);
    ASSERT_EQ(timesOf("sfx/splash_star.ogg").size(), 1u);
    EXPECT_NEAR(timesOf("sfx/splash_star.ogg")[0], 6.0, kTolerance);
    EXPECT_TRUE(changes.empty());
    until(10.0 + kFrame);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].incoming, "SceneMenu");
    EXPECT_EQ(changes[0].kind, eng::TransitionKind::Fade);
    EXPECT_DOUBLE_EQ(changes[0].duration, 1.0);
    EXPECT_NEAR(changes[0].time - start, 10.0, kTolerance);
    // The mascot's and maker's sounds go; the star's stays loaded.
    std::vector<std::string> unloaded;
    for (const auto& c : sound->callsNamed("unloadEffect")) unloaded.push_back(c.path);
    // The order is checked as well: the 4 s sound is unloaded before the opening one.
    EXPECT_EQ(unloaded, (std::vector<std::string>{"sfx/splash_lumo.ogg", "sfx/orvikarya.ogg"}));
}

TEST_F(SceneSplashTest, TheBarFillsAndTheStarPopsWithItsBurst) {
    open();
    const struct {
        double at;
        float percent;
    } rows[] = {{5.9, 0}, {6.0, 0}, {6.64, 50}, {7.28, 100}, {9.0, 100}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.at);
        until(r.at);
        EXPECT_NEAR(splash->progressBar->getPercentage(), r.percent, 1.5);
    }
    // The clock already stands at 9.0 s and cannot go back to 7.0, so the scene is opened anew.
    fresh();
    open();
    until(7.0 - kFrame);
    EXPECT_EQ(burst(), nullptr);
    EXPECT_EQ(splash->star->getScale(), 0.0f);
    until(7.0 + kFrame);
    ASSERT_NE(burst(), nullptr);
    EXPECT_EQ(burst()->getPosition(), splash->star->getPosition());
    EXPECT_EQ(burst()->getTexture(), splash->starTexture);
    until(9.9);
    // Emission over, and kept until the scene ends.
    ASSERT_NE(burst(), nullptr);
    EXPECT_FALSE(burst()->isActive());
    EXPECT_NEAR(splash->star->getScale(), 1.0f, 1e-3);
}

TEST_F(SceneSplashTest, TouchesAreTakenThenRefusedAndChangeNothing) {
    const eng::Node* taker = nullptr;
    // The observer holds a reference to the local taker, so it has to be removed before the test
    // returns.
    director().getEventDispatcher().setTouchObserver(
        [&](const char* phase, const eng::Touch&, const eng::Node* node) {
            if (std::string(phase) == "began") taker = node;
        });
    open();
    until(1.0);
    touch({512, 384});
    pressBack();
    EXPECT_EQ(taker, splash);
    until(5.0);
    touch({512, 384});
    pressBack();
    // A touch that no node takes is reported with a null node, which replaces the splash seen at
    // 1.0 s.
    EXPECT_EQ(taker, nullptr);
    // The change still comes at 10 s and only once, so neither touches nor the back key shorten
    // the splash.
    until(10.0 + kFrame);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(timesOf("sfx/touch.ogg").size(), 0u);
    director().getEventDispatcher().setTouchObserver({});
}

TEST_F(SceneSplashTest, TheStarKeepsItsTextureWhenTheCacheDropsIt) {
    // The real menu follows, whose title burst asks for the star again.
    SceneCatalogue::reset();
    open();
    const eng::TexturePtr star = splash->starTexture;
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(cachedStar(), star);
    until(10.2);
    // The cache has let go of the star during the fade, yet the sprite and the burst still draw
    // with the texture they hold themselves.
    EXPECT_EQ(cachedStar(), nullptr);
    EXPECT_EQ(splash->star->getTexture(), star);
    EXPECT_EQ(burst()->getTexture(), star);
    EXPECT_FALSE(star->pixels().empty());
    EXPECT_TRUE(splash->star->isVisible());
    // By now the menu has asked for the star, so the cache has an entry again.
    until(10.5 + 2 * kFrame);
    EXPECT_NE(cachedStar(), nullptr);
}

}  // namespace
}  // namespace kaltest
