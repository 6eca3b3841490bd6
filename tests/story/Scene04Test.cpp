/*
 * Checks on page four that two wheels can turn side by side, and that the fourth narration line
 * has a colour change but no voice.
 */
#include "StoryTest.h"
#include "story/Scene04.h"

namespace kaltest {
namespace {

class Scene04Test : public StoryTest {
protected:
    Scene04* page = nullptr;
};

TEST_F(Scene04Test, BothWheelsTurnAtOnceAndStopAtExactlyZero) {
    page = openWith<Scene04>(&Scene04::scene, false, false);
    frame();
    const auto& front = page->pictures[12];
    const auto& rear = page->pictures[13];
    touch(centre(page->touchRect[2]));
    touch(centre(page->touchRect[3]));
    until(since() + 1.0);
    EXPECT_NEAR(front->getRotation(), -360, 12);
    EXPECT_NEAR(rear->getRotation(), -360, 12);
    EXPECT_EQ(timesOf("sfx/s4Roda.ogg").size(), 2u);
    until(since() + 1.05);
    // Compared exactly: about 2 s of turning must leave 0 itself, not a full turn that merely
    // looks the same.
    EXPECT_EQ(front->getRotation(), 0.0f);
    EXPECT_EQ(rear->getRotation(), 0.0f);
    EXPECT_TRUE(page->ready[2] && page->ready[3]);
}

TEST_F(Scene04Test, TheUnusedFourthLineOnlyColours) {
    page = openWith<Scene04>(&Scene04::scene);
    frame();
    // Called directly, so that the step is tested without waiting for any timeline.
    page->sVoice4();
    EXPECT_EQ(page->narrationLines[3]->getColor(), (eng::Color3B{255, 0, 0}));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(page->narrationLines[k]->getColor(), (eng::Color3B{0, 0, 0}));
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(page->voiceId[3], 0);
}

}  // namespace
}  // namespace kaltest
