#include <memory>

#include "StoryTest.h"
#include "support/DrawTest.h"

namespace kaltest {
namespace {

// Page one drawn offscreen at the design size, checked at a few pixels.
class Scene01DrawTest : public DrawTest<StoryTest> {
protected:
    // Pixels of narration line k (0..3) that are red, and that are black.
    std::pair<int, int> lineInk(int k) const {
        int red = 0, black = 0;
        const int y0 = static_cast<int>(StoryPage::narrationPlaces(true)[k + 1].y);
        for (int y = y0 - 8; y <= y0 + 8; ++y) {
            for (int x = 160; x < 960; ++x) {
                const auto c = at(x, y);
                red += c.r > 180 && c.g < 70 && c.b < 70;
                black += c.r < 50 && c.g < 50 && c.b < 50;
            }
        }
        return {red, black};
    }
};

TEST_F(Scene01DrawTest, AtRestAndWithTheFirstLineRed) {
    auto* page = open();
    ASSERT_NE(page, nullptr);
    frame();
    draw();
    ASSERT_EQ(shot.width, 1024);
    // Open ground shows the background; Home is drawn over everything.
    EXPECT_TRUE(near(at(600, 150), texel("gfx/Scene01/BackgroundScene1.jpg", 600, 768 - 1 - 150)));
    EXPECT_TRUE(near(at(47, 740), texel("gfx/ButtonHome.png", 42, 12)));
    for (int k = 0; k < 4; ++k) {
        const auto [red, black] = lineInk(k);
        EXPECT_EQ(red, 0) << "line " << k + 1;
        EXPECT_GT(black, 20) << "line " << k + 1;
    }

    until(1.0);
    draw();
    EXPECT_GT(lineInk(0).first, 20);
    EXPECT_EQ(lineInk(1).first, 0);
    EXPECT_EQ(lineInk(2).first, 0);
}

}  // namespace
}  // namespace kaltest
