#include <functional>

#include "StoryTest.h"
#include "story/Scene12.h"

namespace kaltest {
namespace {

class Scene12Test : public StoryTest {
protected:
    static int countNodes(const eng::Node& node) {
        int n = 1;
        for (const auto& child : node.getChildren()) n += countNodes(*child);
        return n;
    }
    const eng::Sprite::Ptr& flower(int k) const {
        return page->pictures[static_cast<std::size_t>(Scene12::kFirstFlowerPart - 1 + k)];
    }
    void expectFlowersHome(const char* when) {
        for (int k = 0; k < Scene12::kFlowers; ++k) {
            SCOPED_TRACE(testing::Message() << when << ", flower " << k + 1);
            EXPECT_EQ(flower(k)->getPosition(), Scene12::kFlowerHome);
            EXPECT_EQ(flower(k)->getOpacity(), 0);
        }
    }
    static constexpr eng::Vec2 kSurati{341, 184};
    static constexpr eng::Vec2 kFish{78, 251};
    Scene12* page = nullptr;
};

TEST_F(Scene12Test, ClimaxFlowersJumpToTheirTargetsAndComeHomeInvisible) {
    page = openWith<Scene12>(&Scene12::scene, false, false);
    ASSERT_NE(page, nullptr);
    frame();
    expectFlowersHome("before");
    const int nodes = countNodes(*page);
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run + 1));
        const double t0 = since();
        touch(kSurati);
        EXPECT_FALSE(page->ready[5]);
        until(t0 + 0.32);
        for (int k = 0; k < Scene12::kFlowers; ++k) EXPECT_EQ(flower(k)->getOpacity(), 255) << k + 1;
        until(t0 + 1.0);
        for (int k = 0; k < Scene12::kFlowers; ++k) {
            const eng::Vec2 target = Scene12::flowerTargets()[static_cast<std::size_t>(k)];
            EXPECT_NEAR(flower(k)->getPosition().x, target.x, 0.1) << k + 1;
            EXPECT_NEAR(flower(k)->getPosition().y, target.y, 0.1) << k + 1;
        }
        // A second touch on Surati is taken and starts nothing; the fish
        // still starts.
        until(t0 + 2.0);
        touch(kSurati);
        touch(kFish);
        EXPECT_FALSE(page->ready[6]);
        until(t0 + 4.42);
        expectFlowersHome("at 4.4 s");
        EXPECT_FALSE(page->ready[5]);
        until(t0 + 4.85);
        EXPECT_TRUE(page->ready[5]);
        EXPECT_EQ(timesOf("sfx/s12SuratiBunga.ogg").size(), static_cast<std::size_t>(run + 1));
        EXPECT_EQ(countNodes(*page), nodes);
    }
}

// The head's second run starts while its first is still turning back: the
// turns add up and both end at rest.
TEST_F(Scene12Test, TheDuckTouchedAgainBeforeItsHeadSettlesEndsAtRest) {
    page = openWith<Scene12>(&Scene12::scene, false, false);
    ASSERT_NE(page, nullptr);
    frame();
    const auto& head = page->pictures[5];
    const eng::Vec2 rest = head->getPosition();
    const double t0 = since();
    touch({571, 490});
    until(t0 + 1.9);
    EXPECT_TRUE(page->ready[0]);
    EXPECT_NE(head->getRotation(), 0);
    touch({571, 490});
    EXPECT_FALSE(page->ready[0]);
    until(t0 + 4.5);
    EXPECT_NEAR(head->getRotation(), 0, 1e-3);
    EXPECT_NEAR(head->getPosition().x, rest.x, 1e-3);
    EXPECT_NEAR(head->getPosition().y, rest.y, 1e-3);
    EXPECT_EQ(timesOf("sfx/s12Bebek.ogg").size(), 2u);
}

// The snail creeps left, turns round and creeps back, its frames changing
// all the while; at the end it is unflipped on frame 0.
TEST_F(Scene12Test, TheSnailTurnsRoundWhileItsFramesChange) {
    page = openWith<Scene12>(&Scene12::scene, false, false);
    ASSERT_NE(page, nullptr);
    frame();
    const auto& snail = page->pictures[17];
    const double t0 = since();
    touch({824, 380});
    struct Row {
        double at;
        float x;
        bool flipped;
        float frameX;
    };
    const Row rows[] = {{0.15, 790.5f, false, 70}, {0.45, 778, false, 0}, {3.3, 678, false, 0},
                        {3.75, 690.5f, true, 70},  {6.9, 803, true, 0},   {7.25, 803, false, 0}};
    for (const Row& r : rows) {
        until(t0 + r.at);
        SCOPED_TRACE(testing::Message() << "at " << r.at);
        EXPECT_NEAR(snail->getPosition().x, r.x, 0.5);
        EXPECT_EQ(snail->isFlippedX(), r.flipped);
        EXPECT_EQ(snail->getTextureRect().x, r.frameX);
        EXPECT_EQ(snail->getTextureRect().w, 70);
    }
    EXPECT_TRUE(page->ready[4]);
}

// Until the ending scene exists the last page's Next, and the automatic
// reading's end, log and the page stays usable.
TEST_F(Scene12Test, WithNoEndingSceneThePageStays) {
    for (bool autoPlay : {false, true}) {
        SCOPED_TRACE(autoPlay ? "automatic end" : "Next");
        director().reset();
        director().addSceneObserver([this](const eng::SceneChange& c) { changes.push_back(c); });
        logLines.clear();
        page = openWith<Scene12>(&Scene12::scene, autoPlay);
        ASSERT_NE(page, nullptr);
        frame();
        if (!autoPlay) press(page->nextButton);
        const double leaves = autoPlay ? 27.75 : since() + 0.5;
        until(leaves + 0.5);
        EXPECT_TRUE(changes.empty());
        EXPECT_TRUE(logged("Scene12: no scene to go to (SceneTamat)"));
        if (!autoPlay) {
            touch(kFish);
            EXPECT_FALSE(page->ready[6]);
        }
        press(page->homeButton);
        until(since() + 0.6);
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].incoming, "SceneMenu");
    }
}

// The automatic reading's end leaves first and then, on the page that is
// fading out, still sets the voice switch and turns line 4 black.
TEST_F(Scene12Test, TheTimelinesEndGoesOnEditingTheFadingPage) {
    StoryLinks::ending() = [] { return StandIn::scene("SceneTamat"); };
    page = openWith<Scene12>(&Scene12::scene, true);
    ASSERT_NE(page, nullptr);
    const auto keep = page->shared_from_this();
    until(27.7);
    EXPECT_EQ(page->narrationLines[3]->getColor(), (eng::Color3B{255, 0, 0}));
    until(27.8);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].incoming, "SceneTamat");
    EXPECT_EQ(changes[0].kind, eng::TransitionKind::Fade);
    EXPECT_FALSE(changes[0].depthTest);
    EXPECT_EQ(page->voiceToggle->getSelectedIndex(), 1u);
    EXPECT_EQ(page->narrationLines[3]->getColor(), (eng::Color3B{0, 0, 0}));
    // Its objects go on through the fade, still sounding (the mushroom
    // started at 27.0 s), and it is let go at the end.
    until(29.0);
    const auto cruink = timesOf("sfx/s12JamurCruink.ogg");
    ASSERT_FALSE(cruink.empty());
    EXPECT_NEAR(cruink.back(), 27.8, kTolerance);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(director().getRunningScene()->getChildByTag(1)->typeName(), "SceneTamat");
}

}  // namespace
}  // namespace kaltest
