#include "StoryTest.h"
#include "story/Scene10.h"

namespace kaltest {
namespace {

class Scene10Test : public StoryTest {};

TEST_F(Scene10Test, TheMonkeyStartsFromTheScreensLeftEdge) {
    auto* page = openWith<Scene10>(&Scene10::scene, false, false);
    ASSERT_NE(page, nullptr);
    frame();
    touch({0, 300});
    EXPECT_FALSE(page->ready[1]);
    frame();
    EXPECT_EQ(timesOf("sfx/s10Monyet.ogg").size(), 1u);
}

// The automatic reading leaves at 26.0 s while the third crocodile run is
// on; that run goes on through the page turn and still plays its sound.
TEST_F(Scene10Test, TheLeavingPagesCrocodileStillSoundsDuringThePageTurn) {
    StoryLinks::page(11) = [] { return StandIn::scene("Scene11"); };
    auto* page = openWith<Scene10>(&Scene10::scene, true);
    ASSERT_NE(page, nullptr);
    const auto keep = page->shared_from_this();
    until(26.5);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].time - start, 26.0, kTolerance);
    until(26.9);
    const auto crocodile = timesOf("sfx/s10Buaya.ogg");
    ASSERT_FALSE(crocodile.empty());
    EXPECT_NEAR(crocodile.back(), 26.7, kTolerance);
    EXPECT_GT(crocodile.back(), sound->callsNamed("stopAllEffects").back().time - start);
}

}  // namespace
}  // namespace kaltest
