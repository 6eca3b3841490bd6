/*
 * Checks on page one the timing of the turtle's frame change and that the taro leaves return to
 * rest after a second run.
 */
#include "StoryTest.h"

namespace kaltest {
namespace {

class Scene01Test : public StoryTest {};

TEST_F(Scene01Test, TurtleShowsItsSecondFrameForOnePointTwoSeconds) {
    auto* page = open(false, false);
    frame();
    const auto& turtle = page->pictures[33];
    EXPECT_EQ(turtle->getTextureRect(), (eng::Rect{0, 0, 88, 88}));
    const double t0 = since();
    touch({378, 554});
    until(t0 + 0.1);
    EXPECT_EQ(turtle->getTextureRect().x, 88);
    until(t0 + 1.15);
    EXPECT_EQ(turtle->getTextureRect().x, 88);
    until(t0 + 1.25);
    EXPECT_EQ(turtle->getTextureRect().x, 0);
}

TEST_F(Scene01Test, TaroLeavesStartedTwiceEndAtRest) {
    auto* page = open(false, false);
    frame();
    const auto rest = poses(*page);
    touch({100, 700});
    // The leaves are busy for 3.0 s, so 3.05 s is just enough for the second touch to be accepted
    // instead of ignored.
    until(since() + 3.05);
    ASSERT_TRUE(page->ready[0]);
    touch({100, 700});
    until(since() + 1.0);
    EXPECT_NE(page->pictures[2]->getRotation(), 0.0f);
    until(since() + 5.0);
    expectAtRest(poses(*page), rest);
}

}  // namespace
}  // namespace kaltest
