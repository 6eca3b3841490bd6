#include <gtest/gtest.h>

#include "engine/core/Layer.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"
#include "support/EngineTest.h"

namespace kaltest {

namespace {

using eng::Node;
using eng::Rect;
using eng::Vec2;

class NodeTest : public kaltest::EngineTest {};

TEST_F(NodeTest, RectHoldsItsEdgesAndEmptyHoldsNothing) {
    const Rect r{10, 20, 30, 40};
    struct Row {
        Vec2 p;
        bool inside;
    } rows[] = {{{10, 20}, true},     {{40, 60}, true},      {{25, 20}, true},
                {{9.99f, 30}, false}, {{40.01f, 30}, false}, {{20, 60.01f}, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.p.x << "," << row.p.y);
        EXPECT_EQ(r.contains(row.p), row.inside);
    }
    EXPECT_FALSE((Rect{5, 5, 0, 10}.contains({5, 5})));
}

TEST_F(NodeTest, RectsMeetWhenTheyOverlapOrTouch) {
    const Rect r{10, 20, 30, 40};  // x 10..40, y 20..60
    struct Row {
        const char* name;
        Rect other;
        bool meets;
    } rows[] = {
        {"overlap", {30, 50, 20, 20}, true},
        {"inside", {15, 25, 5, 5}, true},
        {"shared corner", {40, 60, 10, 10}, true},
        {"shared edge", {40, 30, 10, 10}, true},
        {"shared bottom edge", {0, 10, 50, 10}, true},
        {"0.01 apart on x", {40.01f, 30, 10, 10}, false},
        {"0.01 apart on y", {10, 60.01f, 10, 10}, false},
        {"empty inside", {20, 30, 0, 0}, false},
        {"zero width crossing", {20, 0, 0, 100}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(r.intersects(row.other), row.meets);
        EXPECT_EQ(row.other.intersects(r), row.meets) << "either way round";
    }
}

TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleAndRotation) {
    auto s = Node::create<eng::Sprite>();
    s->setContentSize({100, 50});
    s->setPosition(200, 100);
    // The default anchor is the centre, so the box starts at 200 - 50 = 150 and 100 - 25 = 75.
    EXPECT_EQ(s->getBoundingBox(), (Rect{150, 75, 100, 50}));
    s->setAnchorPoint({0, 0});  // the position stays, the box moves
    EXPECT_EQ(s->getPosition(), (Vec2{200, 100}));
    EXPECT_EQ(s->getBoundingBox(), (Rect{200, 100, 100, 50}));
    s->setScale(2.0f, 0.5f);
    // Scaling works about the anchor, now the lower left corner, so the origin stays and the size
    // becomes 100 * 2 by 50 * 0.5.
    EXPECT_EQ(s->getBoundingBox(), (Rect{200, 100, 200, 25}));
    s->setScale(1.0f);
    s->setAnchorPoint({0.5f, 0.5f});
    s->setRotation(90);
    // A quarter turn about the centre (200, 100) swaps the sides to 50 by 100, so the box starts
    // at 200 - 25 = 175 and 100 - 50 = 50.
    const Rect r = s->getBoundingBox();
    EXPECT_NEAR(r.x, 175, 1e-3);
    EXPECT_NEAR(r.y, 50, 1e-3);
    EXPECT_NEAR(r.w, 50, 1e-3);
    EXPECT_NEAR(r.h, 100, 1e-3);
    // Scale zero collapses the box to an empty one, which no longer holds the node's own position.
    s->setScale(0);
    EXPECT_FALSE(s->getBoundingBox().contains({200, 100}));
}

TEST_F(NodeTest, RotationIsClockwiseInWorldSpace) {
    auto n = Node::create<Node>();
    n->setRotation(90);
    // With y pointing up, a clockwise quarter turn takes the point on the right to straight below
    // the node.
    const Vec2 p = n->convertToWorldSpace({10, 0});
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, -10, 1e-4);
}

TEST_F(NodeTest, ChildrenSortByZThenByOrderOfAdding) {
    auto parent = Node::create<Node>();
    auto a = Node::create<Node>(), b = Node::create<Node>(), c = Node::create<Node>(),
         d = Node::create<Node>();
    parent->addChild(a, 1);
    parent->addChild(b, 0);
    parent->addChild(c, 1);
    parent->addChild(d, -1);
    const auto sorted = parent->sortedChildren();
    ASSERT_EQ(sorted.size(), 4u);
    EXPECT_EQ(sorted[0], d);
    EXPECT_EQ(sorted[1], b);
    EXPECT_EQ(sorted[2], a);
    EXPECT_EQ(sorted[3], c);
}

TEST_F(NodeTest, OpacityAndColourCascade) {
    auto parent = Node::create<Node>();
    auto child = Node::create<Node>();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor({255, 0, 128});
    child->setOpacity(128);
    // Opacities multiply as fractions of 255: 128 * 128 / 255 is about 64.25, stored as 64. The
    // child's own colour was never set, so it shows the parent's unchanged.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), (eng::Color3B{255, 0, 128}));
    // With the cascade off, only the child's own 128 counts.
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(NodeTest, ColourLayerDoesNotTintItsChildren) {
    // If this layer passed its values on, the child would turn black and half transparent.
    auto layer = eng::LayerColor::create({0, 0, 0, 128}, {100, 100});
    auto child = Node::create<Node>();
    layer->addChild(child);
    EXPECT_EQ(child->getDisplayedColor(), (eng::Color3B{255, 255, 255}));
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
}

TEST_F(NodeTest, ChildByTagAndRemoval) {
    auto parent = Node::create<Node>();
    auto child = Node::create<Node>();
    parent->addChild(child, 0, 7);
    EXPECT_EQ(parent->getChildByTag(7), child);
    // Once the local pointer is reset the parent holds the last reference, so removal has to free
    // the child, and the weak pointer can tell without keeping it alive.
    std::weak_ptr<Node> weak = child;
    child.reset();
    parent->removeChildByTag(7);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
}

}  // namespace
}  // namespace kaltest
