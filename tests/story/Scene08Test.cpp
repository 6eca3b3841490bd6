#include <algorithm>
#include <cmath>
#include <map>

#include "StoryTest.h"
#include "story/Scene08.h"

namespace kaltest {
namespace {

class Scene08Test : public StoryTest {
protected:
    Scene08* page = nullptr;
    // Parts by their number in the page's table, from 1.
    const eng::Sprite::Ptr& part(int number) const {
        return page->pictures[static_cast<std::size_t>(number - 1)];
    }
};

// The birds fly without end and without drift, each flapping its own pair of
// frames; bird one calls out at the start of each round and twice at its middle.
TEST_F(Scene08Test, BirdsFlyRoundAfterRoundWithoutDrift) {
    page = openWith<Scene08>(&Scene08::scene, false, false);
    const eng::Vec2 start = part(3)->getPosition();
    ASSERT_EQ(start, (eng::Vec2{897, 696}));
    until(0.1);
    EXPECT_EQ(part(2)->getTextureRect().x, 0);   // made from frame 1: frame 0 first
    EXPECT_EQ(part(3)->getTextureRect().x, 38);  // made from frame 0: frame 1 first
    until(0.2);
    EXPECT_EQ(part(2)->getTextureRect().x, 38);
    EXPECT_EQ(part(3)->getTextureRect().x, 0);
    until(7.5);
    EXPECT_NEAR(part(3)->getPosition().x, start.x - 512, 0.5);
    until(15.1);
    EXPECT_NEAR(part(3)->getPosition().x, start.x + 1024 - 0.1 * 1024 / 15, 0.5);
    until(60.5);
    const auto calls = timesOf("sfx/s8Blekok.ogg");
    const double expected[] = {0, 15, 15, 30, 45, 45, 60};
    ASSERT_EQ(calls.size(), std::size(expected));
    for (std::size_t k = 0; k < calls.size(); ++k) EXPECT_NEAR(calls[k], expected[k], kTolerance) << k;
    for (int round = 3; round <= 20; ++round) {
        until(round * 30.0 + 1e-6);
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_NEAR(part(3)->getPosition().x, start.x, 1e-3);
        EXPECT_NEAR(part(3)->getPosition().y, start.y, 1e-3);
    }
}

// The headband's rectangle is tested first and its animation is empty: a
// touch there never starts the brother, whose rectangle it overlaps.
TEST_F(Scene08Test, TheHeadbandsRectangleIsADeadZone) {
    page = openWith<Scene08>(&Scene08::scene, false, false);
    frame();
    sound->clearCalls();
    for (int k = 0; k < 3; ++k) {
        touch({400, 460});
        frame();
    }
    // Its sound member has no sound to play.
    page->sIkatKepala();
    until(3.0);
    for (bool idle : page->ready) EXPECT_TRUE(idle);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(part(15)->getOpacity(), 0);
    touch({350, 300});
    EXPECT_FALSE(page->ready[1]);
}

TEST_F(Scene08Test, TheShieldHopsAwayAndFliesHome) {
    page = openWith<Scene08>(&Scene08::scene, false, false);
    frame();
    const auto& shield = part(14);
    const double t0 = since();
    touch(centre(page->touchRect[4]));
    // Half-way home (7.5 s) it is 80 above the line between its two places.
    const std::pair<double, eng::Vec2> places[] = {{1.0, {134, 359}}, {1.5, {134, 299}}, {2.5, {184, 279}},
                                                   {5.5, {334, 219}}, {6.5, {334, 219}}, {7.5, {234, 369}},
                                                   {8.5, {134, 359}}};
    for (const auto& [at, where] : places) {
        until(t0 + at + 1e-6);
        EXPECT_NEAR(shield->getPosition().x, where.x, 1e-3) << at;
        EXPECT_NEAR(shield->getPosition().y, where.y, 1e-3) << at;
    }
    // Touched again, it starts from home.
    until(t0 + 8.6);
    touch(centre(page->touchRect[4]));
    until(t0 + 8.6 + 1.5);
    EXPECT_NEAR(shield->getPosition().y, 299, 1);
}

// The automatic cycle runs Kakak to Burung and comes back to Kakak, never to
// the headband, until the page turns.
TEST_F(Scene08Test, TheCycleComesRoundToKakakAgain) {
    StoryLinks::page(9) = [] { return StandIn::scene("Scene09"); };
    page = openWith<Scene08>(&Scene08::scene, true);
    const auto keep = page->shared_from_this();
    until(25.8);
    // Each finish starts the next object in its own frame; the object's
    // sequences take their first step one frame later.
    auto onFrame = [](double t) { return std::ceil(t * 60 - 1e-6) / 60; };
    const std::pair<const char*, double> cycle[] = {{"sfx/s8KakakSurati.ogg", 2.6},
                                                    {"sfx/s8RajaTerhenyak.ogg", 1.7},
                                                    {"sfx/s8Jamur.ogg", 1.44},
                                                    {"sfx/s8Patung.ogg", 8.5},
                                                    {"sfx/s8Burung.ogg", 4.2}};
    std::map<std::string, std::vector<double>> expected;
    double at = 0;
    for (int k = 0; at < 25.8 - 1.0 / 60; k = (k + 1) % 5) {
        // The bird calls as it lands from each hop, at 0.6 s and 3.2 s.
        for (double sounds : k == 4 ? std::vector<double>{0.6, 3.2} : std::vector<double>{0}) {
            expected[cycle[k].first].push_back(std::max(at + 1.0 / 60, onFrame(at + sounds)));
        }
        at = onFrame(at + cycle[k].second);
    }
    EXPECT_EQ(expected["sfx/s8KakakSurati.ogg"].size(), 2u);
    EXPECT_EQ(expected["sfx/s8Patung.ogg"].size(), 2u);
    for (const auto& [sound, times] : expected) {
        const auto played = timesOf(sound);
        ASSERT_EQ(played.size(), times.size()) << sound;
        for (std::size_t k = 0; k < times.size(); ++k)
            EXPECT_NEAR(played[k], times[k], 1e-6) << sound << " " << k;
    }
    EXPECT_TRUE(page->ready[0]);
    EXPECT_TRUE(changes.empty());
    until(25.9);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].incoming, "Scene09");
}

}  // namespace
}  // namespace kaltest
