#include "StoryTest.h"
#include "story/Scene09.h"

namespace kaltest {
namespace {

class Scene09Test : public StoryTest {
protected:
    Scene09* page = nullptr;
    const eng::Sprite::Ptr& flame() const { return page->pictures[1]; }
};

// The flame loops its four frames, cut row by row from the 2 x 2 grid, and
// goes on looping while it is out.
TEST_F(Scene09Test, TheFlameFlickersThroughItsGrid) {
    page = openWith<Scene09>(&Scene09::scene, false, false);
    EXPECT_EQ(flame()->getTextureRect(), (eng::Rect{0, 0, 24, 28}));
    const std::pair<double, eng::Vec2> shown[] = {
        {0.1, {24, 0}}, {0.3, {0, 28}}, {0.5, {24, 28}}, {0.7, {0, 0}}};
    for (const auto& [at, origin] : shown) {
        until(at);
        EXPECT_EQ(flame()->getTextureRect(), (eng::Rect{origin.x, origin.y, 24, 28})) << at;
    }
    touch(centre(page->touchRect[0]));
    // Out, and still changing frames, keeping its place and opacity.
    until(1.3);
    EXPECT_EQ(flame()->getOpacity(), 0);
    EXPECT_EQ(flame()->getTextureRect(), (eng::Rect{24, 28, 24, 28}));
    until(1.5);
    EXPECT_EQ(flame()->getTextureRect(), (eng::Rect{0, 0, 24, 28}));
    EXPECT_EQ(flame()->getOpacity(), 0);
    EXPECT_EQ(flame()->getPosition(), (eng::Vec2{337, 630}));
}

// One touch puts the candle out, the next lights it again; a touch during
// either fade does nothing.
TEST_F(Scene09Test, TouchesPutTheCandleOutAndLightItAgain) {
    page = openWith<Scene09>(&Scene09::scene, false, false);
    frame();
    EXPECT_TRUE(page->flameLit);
    const eng::Vec2 candle = centre(page->touchRect[0]);
    struct Step {
        double at;
        bool touch;
        bool lit;
        int opacity;  // -1: on the way
    };
    const Step steps[] = {{0.1, true, false, -1}, {0.3, true, false, -1}, {0.65, false, false, 0},
                          {0.7, true, true, -1},  {1.0, true, true, -1},  {1.25, false, true, 255},
                          {1.3, true, false, -1}, {1.85, false, false, 0}};
    for (const Step& s : steps) {
        until(s.at);
        if (s.touch) touch(candle);
        frame();
        EXPECT_EQ(page->flameLit, s.lit) << s.at;
        if (s.opacity >= 0) {
            EXPECT_EQ(flame()->getOpacity(), s.opacity) << s.at;
        } else {
            EXPECT_GT(flame()->getOpacity(), 0) << s.at;
            EXPECT_LT(flame()->getOpacity(), 255) << s.at;
        }
    }
    EXPECT_EQ(timesOf("sfx/s9Api.ogg").size(), 3u);
}

// In the automatic mode the candle goes out at once and is lit again when the
// cycle comes back to it, 14.4 s later.
TEST_F(Scene09Test, TheAutomaticCycleLightsTheCandleOnItsSecondRound) {
    StoryLinks::page(10) = [] { return StandIn::scene("Scene10"); };
    page = openWith<Scene09>(&Scene09::scene, true);
    const auto keep = page->shared_from_this();
    until(0.6);
    EXPECT_EQ(flame()->getOpacity(), 0);
    until(14.35);
    EXPECT_EQ(flame()->getOpacity(), 0);
    EXPECT_FALSE(page->flameLit);
    until(14.95);
    EXPECT_EQ(flame()->getOpacity(), 255);
    EXPECT_TRUE(page->flameLit);
    const auto api = timesOf("sfx/s9Api.ogg");
    ASSERT_EQ(api.size(), 2u);
    EXPECT_NEAR(api[1], 14.4, kTolerance);
}

}  // namespace
}  // namespace kaltest
