/*
 * Checks that the packer places cells inside a square page without letting their gutters touch
 * each other's pixels, and that released room is used again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/media/AtlasPacker.h"

namespace kaltest {

namespace {

using eng::AtlasPacker;

// The cell grown by its gutter.
struct Box {
    int x0, y0, x1, y1;
};
Box withGutter(const AtlasPacker::Cell& c, int g) { return {c.x - g, c.y - g, c.x + c.w + g, c.y + c.h + g}; }
// Edges that only meet do not count as overlap. Since each box includes its own gutter,
// neighbouring cells end up at least 2 pixels apart.
bool overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

TEST(AtlasPackerTest, CellsKeepTheirGutterApartAndInsideThePage) {
    AtlasPacker packer(128, 1);
    // 126 is the widest cell that fits: with a gutter pixel on both sides it fills all 128.
    const int sizes[][2] = {{30, 20}, {30, 20}, {10, 40}, {60, 12}, {126, 5}, {1, 1}, {40, 20}, {20, 18}};
    std::vector<Box> boxes;
    for (const auto& s : sizes) {
        const auto cell = packer.place(s[0], s[1]);
        ASSERT_TRUE(cell) << s[0] << " x " << s[1];
        EXPECT_EQ(cell->w, s[0]);
        EXPECT_EQ(cell->h, s[1]);
        const Box b = withGutter(*cell, 1);
        EXPECT_GE(b.x0, 0);
        EXPECT_GE(b.y0, 0);
        EXPECT_LE(b.x1, 128);
        EXPECT_LE(b.y1, 128);
        for (const Box& other : boxes) EXPECT_FALSE(overlap(b, other));
        boxes.push_back(b);
    }
    EXPECT_EQ(packer.live(), 8);
}

TEST(AtlasPackerTest, RefusesWhatDoesNotFitAndTakesFreedRoomAgain) {
    AtlasPacker packer(64, 1);
    EXPECT_FALSE(packer.place(63, 10)) << "63 + two gutter pixels is wider than the page";
    EXPECT_FALSE(packer.place(0, 10));
    // Each cell takes 64 x 32 with its gutter, so two fill the page.
    const auto a = packer.place(62, 30);
    const auto b = packer.place(62, 30);
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(packer.place(10, 10)) << "the page is full";
    packer.release(*a);
    const auto c = packer.place(20, 20);
    ASSERT_TRUE(c) << "a freed cell is used again";
    EXPECT_EQ(c->x, a->x);
    EXPECT_EQ(c->y, a->y);
    packer.release(*b);
    packer.release(*c);
    EXPECT_EQ(packer.live(), 0);
    // This needs all 64 x 64 pixels, so the rows left by earlier cells must be gone once live() is
    // 0.
    EXPECT_TRUE(packer.place(62, 62)) << "once empty the whole page is free";
}

}  // namespace
}  // namespace kaltest
