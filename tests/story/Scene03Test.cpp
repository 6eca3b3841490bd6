/*
 * Touch handling and picture set-up of page three, with narration options off. Each test opens the
 * page through openWith and reads its touchRect, pictures and ready lists, which are indexed from
 * 0; ready turns false for an object once a touch starts it.
 */
#include "StoryTest.h"
#include "story/Scene03.h"

namespace kaltest {
namespace {

class Scene03Test : public StoryTest {};

TEST_F(Scene03Test, SnakeIsTouchedWhereItsSpriteStands) {
    auto* page = openWith<Scene03>(&Scene03::scene, false, false);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->touchRect[2], page->pictures[28]->getBoundingBox());
    EXPECT_EQ(page->touchRect[2], (eng::Rect{630, 336, 148, 140}));
}

// Points inside the snake's picture, below everything, and at the edges of
// the woodpecker's and the tree's rectangles and the gap between them.
TEST_F(Scene03Test, TouchesStartTheObjectUnderThem) {
    struct Row {
        eng::Vec2 point;
        int started;  // -1: none
    };
    // The tree begins three points above the woodpecker's top edge: y 636 still starts object 3,
    // 637 and 638 start nothing, 639 starts object 4.
    const Row rows[] = {{{700, 400}, 2},  {{640, 50}, -1},  {{500, 636}, 3},
                        {{500, 637}, -1}, {{500, 638}, -1}, {{500, 639}, 4}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "at " << r.point.x << ", " << r.point.y);
        director().reset();
        auto* page = openWith<Scene03>(&Scene03::scene, false, false);
        ASSERT_NE(page, nullptr);
        frame();
        touch(r.point);
        for (std::size_t i = 0; i < page->ready.size(); ++i) {
            // With started at -1 no index matches, so every object must still be idle.
            EXPECT_EQ(page->ready[i], static_cast<int>(i) != r.started)
                << Scene03::pageData().objects[i].name;
        }
    }
}

TEST_F(Scene03Test, TwoLeavesAreMirroredFromTheStart) {
    auto* page = openWith<Scene03>(&Scene03::scene, false, false);
    ASSERT_NE(page, nullptr);
    for (std::size_t i = 0; i < page->pictures.size(); ++i) {
        // Rows count from 1, so the mirrored ones are pictures[6] and pictures[8].
        EXPECT_EQ(page->pictures[i]->isFlippedX(), i + 1 == 7 || i + 1 == 9) << "row " << i + 1;
    }
}

}  // namespace
}  // namespace kaltest
