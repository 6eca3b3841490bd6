#include <cmath>

#include "StoryTest.h"
#include "story/Scene11.h"

namespace kaltest {
namespace {

class Scene11Test : public StoryTest {};

// Four hops out past the right edge, a wait, then a drop from above the top
// edge back to rest: the body to (834, 570), the tail to (814, 563.8).
TEST_F(Scene11Test, TheAnimalHopsOffTheScreenAndDropsBackIn) {
    auto* page = openWith<Scene11>(&Scene11::scene, false, false);
    ASSERT_NE(page, nullptr);
    frame();
    const auto& body = page->pictures[15];
    const auto& tail = page->pictures[16];
    EXPECT_NEAR(tail->getPosition().x, 814, 1e-3);
    EXPECT_NEAR(tail->getPosition().y, 563.8, 1e-3);
    struct Row {
        double at;  // after the touch
        eng::Vec2 body;
        eng::Vec2 tail;  // NAN: not checked
    };
    constexpr float kAny = NAN;
    const Row rows[] = {
        {0.6, {914, 590}, {894, 583.8f}}, {3.6, {1154, 650}, {1134, 643.8f}},
        {4.9, {1154, 650}, {kAny, kAny}}, {5.2, {834, 695}, {814, 688.8f}},
        {5.4, {834, 570}, {814, 563.8f}}, {5.7, {834, 570}, {814, 563.8f}},
    };
    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE("play " + std::to_string(play + 1));
        const double t0 = since();
        touch({818, 585});
        EXPECT_FALSE(page->ready[0]);
        for (const Row& r : rows) {
            until(t0 + r.at);
            SCOPED_TRACE(testing::Message() << "at " << r.at);
            EXPECT_NEAR(body->getPosition().x, r.body.x, 1e-2);
            EXPECT_NEAR(body->getPosition().y, r.body.y, 1e-2);
            if (!std::isnan(r.tail.x)) {
                EXPECT_NEAR(tail->getPosition().x, r.tail.x, 1e-2);
                EXPECT_NEAR(tail->getPosition().y, r.tail.y, 1e-2);
            }
            // Its resting place is still its rectangle, but it is busy.
            if (r.at == 4.9) {
                touch({818, 585});
                EXPECT_EQ(timesOf("sfx/s11Sigung.ogg").size(), 5u * play + 4u);
            }
        }
        EXPECT_TRUE(page->ready[0]);
        EXPECT_NEAR(tail->getRotation(), 0, 1e-3);
    }
}

}  // namespace
}  // namespace kaltest
