#include "PageTest.h"

namespace kaltest {
namespace {

class Scene03Test : public PageTest {};

TEST_F(Scene03Test, SnakeIsTouchedWhereItsSpriteStands) {
    auto* page = openPage(3);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->touchRect[2], page->pictures[28]->getBoundingBox());
    EXPECT_EQ(page->touchRect[2], (eng::Rect{630, 336, 148, 140}));
}

TEST_F(Scene03Test, TwoLeavesAreMirroredFromTheStart) {
    auto* page = openPage(3);
    ASSERT_NE(page, nullptr);
    for (std::size_t i = 0; i < page->pictures.size(); ++i) {
        EXPECT_EQ(page->pictures[i]->isFlippedX(), i + 1 == 7 || i + 1 == 9) << "row " << i + 1;
    }
}

}  // namespace
}  // namespace kaltest
