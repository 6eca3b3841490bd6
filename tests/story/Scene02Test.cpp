#include "PageTest.h"

namespace kaltest {
namespace {

class Scene02Test : public PageTest {};

// The river leaf and the prince's head turn about new pivots, and their
// pictures stay where the centre anchor put them.
TEST_F(Scene02Test, ReanchoredPartsKeepTheirPictures) {
    struct Row {
        int row;  // 1-based
        eng::Vec2 centre;
        eng::Vec2 anchor;
    };
    const Row rows[] = {{28, {813, 293}, {0.5f, 0.06f}}, {14, {252, 392}, {0.3f, 0.36f}}};
    auto* page = openPage(2);
    ASSERT_NE(page, nullptr);
    for (const Row& r : rows) {
        SCOPED_TRACE("row " + std::to_string(r.row));
        const auto& part = page->pictures[static_cast<std::size_t>(r.row - 1)];
        const eng::Size s = part->getContentSize();
        ASSERT_GT(s.width, 0);
        EXPECT_EQ(part->getAnchorPoint(), r.anchor);
        const eng::Rect box = part->getBoundingBox();
        EXPECT_NEAR(box.x, r.centre.x - s.width / 2, 1e-3);
        EXPECT_NEAR(box.y, r.centre.y - s.height / 2, 1e-3);
    }
}

}  // namespace
}  // namespace kaltest
