#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ActionTestSupport.h"
#include "engine/core/actions/Actions.h"

namespace kaltest {
namespace {

using namespace eng;
using namespace eng::act;

// Motions the story pages build out of plain actions.
class PageMotions : public ActionSceneTest {};

// An endless flight: across the screen, then back in no time, with a call on
// each side of the jump back. Both calls come in the frame the flight ends,
// the first with the node still at the far side.
TEST_F(PageMotions, ZeroTimeMoveBetweenTwoCallsKeepsAnEndlessLoopFromDrifting) {
    const Vec2 start{1100.5f, 600.25f};
    node->setPosition(start);
    std::vector<float> farSide, nearSide;
    node->runAction(
        forever(seq({moveBy(1.0, {-1300, 0}), call([&] { farSide.push_back(node->getPosition().x); }),
                     moveBy(0, {1300, 0}), call([&] { nearSide.push_back(node->getPosition().x); })})));
    advance(20.5);
    ASSERT_EQ(farSide.size(), 20u);
    ASSERT_EQ(nearSide.size(), 20u);
    for (std::size_t k = 0; k < farSide.size(); ++k) {
        EXPECT_NEAR(farSide[k], start.x - 1300, 1e-3) << k;
        EXPECT_NEAR(nearSide[k], start.x, 1e-3) << k;
    }
    EXPECT_NEAR(node->getPosition().x, start.x - 650, 1e-3);
    EXPECT_EQ(node->getPosition().y, start.y);
}

// A frame animation changes only the picture: place, anchor, mirroring,
// rotation and scale stay, and a fade running beside it goes on.
TEST_F(PageMotions, FrameChangesKeepEverythingButThePicture) {
    auto tex = std::make_shared<Texture>(48, 28, std::vector<std::uint8_t>(48 * 28 * 4, 255));
    const std::vector<SpriteFrame> grid{{tex, {24, 0, 24, 14}, {}},
                                        {tex, {0, 14, 24, 14}, {}},
                                        {tex, {24, 14, 24, 14}, {}},
                                        {tex, {0, 0, 24, 14}, {}}};
    node->setSpriteFrame(grid[3]);
    node->setPosition(200, 150);
    node->setAnchorPoint({0.2f, 0.8f});
    node->setRotation(30);
    node->setScale(1.5f, 0.5f);
    node->runAction(forever(act::frames(grid, 0.2)));
    node->runAction(fadeOut(1.6));
    node->runAction(seq({delay(0.3), flipX(true)}));
    unsigned char opacity = 255;
    for (int k = 0; k < 8; ++k) {
        advance(0.2);
        SCOPED_TRACE(k);
        EXPECT_EQ(node->getTextureRect(), grid[static_cast<std::size_t>((k + 1) % 4)].rect);
        EXPECT_EQ(node->getPosition(), Vec2(200, 150));
        EXPECT_EQ(node->getAnchorPoint(), Vec2(0.2f, 0.8f));
        EXPECT_EQ(node->getRotation(), 30);
        EXPECT_EQ(node->getScaleX(), 1.5f);
        EXPECT_EQ(node->getScaleY(), 0.5f);
        EXPECT_EQ(node->isFlippedX(), k >= 1);
        EXPECT_LT(node->getOpacity(), opacity);
        opacity = node->getOpacity();
    }
    EXPECT_EQ(opacity, 0);
}

// A leap with a full turn inside it, three times over: half-way it is at the
// top, upside down; each time it lands at rest a whole turn further.
TEST_F(PageMotions, FullTurnInsideAJumpLandsUprightAtRest) {
    const Vec2 rest{88, 227};
    node->setPosition(rest);
    node->runAction(repeat(spawn({jumpBy(1.2, {0, 0}, 70, 1), rotateBy(1.2, -360)}), 3));
    advance(0.6);
    EXPECT_NEAR(node->getPosition().y, rest.y + 70, 1e-3);
    EXPECT_NEAR(node->getRotation(), -180, 1e-3);
    advance(3.0);
    EXPECT_EQ(node->getPosition(), rest);
    EXPECT_NEAR(node->getRotation(), -1080, 1e-3);
}

// A second nod begins while the first is still turning back: the turns add
// up while they overlap and both end at rest.
TEST_F(PageMotions, OverlappingTurnsOnOneNodeCompose) {
    node->setRotation(12);
    auto nod = [] { return seq({rotateBy(0.6, -20), rotateBy(0.4, 20)}); };
    node->runAction(nod());
    advance(0.3);
    node->runAction(nod());
    advance(0.3);  // the first at -20, the second half-way to it
    EXPECT_NEAR(node->getRotation(), 12 - 20 - 10, 1e-3);
    advance(0.4);  // the first back, the second at -20 less a quarter of its return
    EXPECT_NEAR(node->getRotation(), 12 - 20 + 5, 1e-3);
    advance(1);
    EXPECT_NEAR(node->getRotation(), 12, 1e-3);
}

}  // namespace
}  // namespace kaltest
