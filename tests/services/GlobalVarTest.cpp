/*
 * Checks the GlobalVar helpers that need no host: placing nodes, copying a sprite or label onto a
 * button, filling labels, and drawing random values. Node tests build small trees with known sizes
 * and compare the resulting positions exactly. Random helpers are checked either with a fixed seed
 * or with so many draws that each possible value turns up. The pure text helpers at the end run
 * without the engine fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/core/MenuItem.h"
#include "engine/core/Sprite.h"
#include "engine/core/Texture.h"
#include "engine/media/Label.h"
#include "services/GlobalVar.h"
#include "tests/support/EngineTest.h"

namespace kaltest {

namespace {

using eng::Node;
using eng::Vec2;

class GlobalVarTest : public kaltest::EngineTest {
protected:
    // The helpers keep static state, so it is reset here, while the engine is still up, before the
    // base takes that down.
    void TearDown() override {
        GlobalVar::resetForTests();
        EngineTest::TearDown();
    }
    // With the default anchor of {0, 0} the position is the node's lower left corner, which keeps
    // the expected numbers easy to work out.
    static Node::Ptr node(Vec2 pos, eng::Size size, Vec2 anchor = {0, 0}, float scale = 1) {
        auto n = Node::create<Node>();
        n->setPosition(pos);
        n->setContentSize(size);
        n->setAnchorPoint(anchor);
        n->setScale(scale);
        return n;
    }
};

TEST_F(GlobalVarTest, SetAnchorKeepsTheNodeInPlace) {
    struct Case {
        Vec2 anchor;
        float sx, sy;
        Vec2 newAnchor;
        Vec2 expected;
    };
    // The position moves by (new anchor - old anchor) x size x scale. In the first case x is 100 +
    // (0 - 0.5) x 50 x 2 = 50. In the third the negative scale turns the direction round: 100 + (1
    // - 0.5) x 50 x -1 = 75.
    const Case cases[] = {
        {{0.5f, 0.5f}, 2, 2, {0, 0}, {50, 80}},
        {{0, 0}, 1, 1, {1, 1}, {150, 120}},
        {{0.5f, 0.5f}, -1, 0.5f, {1, 0}, {75, 95}},
    };
    for (const auto& c : cases) {
        auto n = node({100, 100}, {50, 20}, c.anchor);
        // Replaces the uniform scale given by node(), since the cases need different values for x
        // and y.
        n->setScale(c.sx, c.sy);
        GlobalVar::setAnchor(n, c.newAnchor);
        EXPECT_EQ(n->getPosition(), c.expected) << c.expected.x << "," << c.expected.y;
        EXPECT_EQ(n->getAnchorPoint(), c.newAnchor);
    }
}

TEST_F(GlobalVarTest, AddChildFromParentForms) {
    auto parent = node({300, 200}, {100, 60});
    auto a = node({10, 5}, {});
    // With true the child's position counts from the parent's centre: 10 + 100 / 2 = 60 and 5 + 60
    // / 2 = 35.
    GlobalVar::addChildFromParent(a, parent, true);
    EXPECT_EQ(a->getPosition(), Vec2(60, 35));
    EXPECT_EQ(a->getParent(), parent.get());

    auto b = node({310, 205}, {});
    // With false the position shares the parent's coordinate space. The parent's own position is
    // taken off first, 310 - 300 = 10, and then half its size is added, which gives 60 again.
    GlobalVar::addChildFromParent(b, parent, false);
    EXPECT_EQ(b->getPosition(), Vec2(60, 35));

    auto c = node({10, 5}, {});
    // An int as third argument picks the z-order form, not the bool one. The position is worked
    // out from the centre as before.
    GlobalVar::addChildFromParent(c, parent, 7);
    EXPECT_EQ(c->getPosition(), Vec2(60, 35));
    EXPECT_EQ(c->getLocalZOrder(), 7);

    auto d = node({10, 5}, {});
    // Two floats are an extra offset on top of the centred position: 60 - 4 = 56 and 35 + 2.5 =
    // 37.5.
    GlobalVar::addChildFromParent(d, parent, -4.0f, 2.5f);
    EXPECT_EQ(d->getPosition(), Vec2(56, 37.5f));
}

TEST_F(GlobalVarTest, SpriteOnButtonIsCopiedToEveryImage) {
    // An 8 x 4 texture with four bytes for each pixel, all of them 255.
    auto texture = std::make_shared<eng::Texture>(8, 4, std::vector<std::uint8_t>(8 * 4 * 4, 255));
    // Makes a new sprite on each call, because a node can have just one parent. The texture behind
    // them is shared.
    auto image = [&] { return eng::Sprite::createWithTexture(texture); };
    auto button = eng::MenuItemSprite::create(image(), image(), image());
    button->setPosition(500, 400);
    auto sprite = eng::Sprite::createWithTexture(texture);
    sprite->setPosition(510, 402);
    sprite->setScale(2, 3);
    sprite->setRotation(30);
    sprite->setOpacity(100);
    sprite->setColor({1, 2, 3});

    // With true the offset comes from the two positions, and the 99s are ignored. The sprite is 10
    // and 2 away from the button, and half the image is 4 and 2, so it lands on (14, 4).
    GlobalVar::addChildNodeToButton(sprite, button, true, 99, 99);
    const Node::Ptr images[] = {button->getNormalImage(), button->getSelectedImage(),
                                button->getDisabledImage()};
    for (const auto& img : images) {
        ASSERT_EQ(img->getChildren().size(), 1u);
        const auto& s = img->getChildren().front();
        // Without cascading, a tint or fade of the button image would not reach the sprite placed
        // on it.
        EXPECT_TRUE(img->isCascadeColorEnabled() && img->isCascadeOpacityEnabled());
        EXPECT_EQ(s->getPosition(), Vec2(14, 4));
        EXPECT_EQ(s->getScaleY(), 3);
        EXPECT_EQ(s->getRotation(), 30);
        EXPECT_EQ(s->getOpacity(), 100);
        EXPECT_EQ(s->getColor(), (eng::Color3B{1, 2, 3}));
    }
    // The node passed in goes to the normal image itself; the other two images get copies. A later
    // change to that sprite therefore doesn't show on the copies.
    EXPECT_EQ(images[0]->getChildren().front(), sprite);

    auto other = eng::MenuItemSprite::create(image(), image(), image());
    // With false the last two arguments are the offset from the image's centre: 4 + 1 = 5 and 2 -
    // 1 = 1.
    GlobalVar::addChildNodeToButton(eng::Sprite::createWithTexture(texture), other, false, 1, -1);
    EXPECT_EQ(other->getSelectedImage()->getChildren().front()->getPosition(), Vec2(5, 1));
}

TEST_F(GlobalVarTest, LabelOnButtonIsCopiedToEveryImage) {
    auto texture = std::make_shared<eng::Texture>(8, 4, std::vector<std::uint8_t>(8 * 4 * 4, 255));
    auto image = [&] { return eng::Sprite::createWithTexture(texture); };
    const std::string font = eng::Label::getSystemFontFallback();
    struct Case {
        const char* label;
        eng::Label::Ptr made;
        std::string systemFont;
    };
    // Labels are made in two ways that keep their font differently, so a copy has to follow the
    // way the original was made.
    const Case cases[] = {
        {"font file",
         eng::Label::createWithTTF("Main", font, 18, {60, 20}, eng::TextHAlignment::Right,
                                   eng::TextVAlignment::Bottom),
         ""},
        {"system font",
         eng::Label::createWithSystemFont("Main", "NoSuchFont", 22, {}, eng::TextHAlignment::Center,
                                          eng::TextVAlignment::Center),
         "NoSuchFont"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto& label = c.made;
        label->setColor({9, 8, 7});
        label->setTextColor({1, 2, 3, 200});
        label->setOverflow(eng::LabelOverflow::Shrink);
        // The tag, the overflow mode and the colours are set after creation, so a copy made from
        // the creation arguments alone would lose them.
        label->setTag(42);
        label->setPosition(520, 410);
        auto button = eng::MenuItemSprite::create(image(), image(), image());
        button->setPosition(500, 400);

        // The label is 20 and 10 away from the button; half the 8 x 4 image is added, which gives
        // (24, 12).
        GlobalVar::addChildNodeToButton(label, button, true, 99, 99);
        const Node::Ptr images[] = {button->getNormalImage(), button->getSelectedImage(),
                                    button->getDisabledImage()};
        EXPECT_EQ(images[0]->getChildren().front(), label);
        for (const auto& img : images) {
            ASSERT_EQ(img->getChildren().size(), 1u);
            EXPECT_TRUE(img->isCascadeColorEnabled() && img->isCascadeOpacityEnabled());
            const auto copy = std::dynamic_pointer_cast<eng::Label>(img->getChildren().front());
            // The cast gives null if the child is not a label, and the checks below would then
            // follow a null pointer.
            ASSERT_TRUE(copy);
            EXPECT_EQ(copy->getPosition(), Vec2(24, 12));
            EXPECT_EQ(copy->getString(), "Main");
            EXPECT_EQ(copy->getFontConfig(), label->getFontConfig());
            // The requested name is kept even for a font that doesn't exist, so the copy asks for
            // the same one.
            EXPECT_EQ(copy->getSystemFontName(), c.systemFont);
            EXPECT_EQ(copy->getDimensions(), label->getDimensions());
            EXPECT_EQ(copy->getHorizontalAlignment(), label->getHorizontalAlignment());
            EXPECT_EQ(copy->getVerticalAlignment(), label->getVerticalAlignment());
            // The node colour and the text colour are separate values and both have to be carried
            // over.
            EXPECT_EQ(copy->getColor(), (eng::Color3B{9, 8, 7}));
            EXPECT_EQ(copy->getTextColor(), (eng::Color4B{1, 2, 3, 200}));
            EXPECT_EQ(copy->getOverflow(), eng::LabelOverflow::Shrink);
            EXPECT_EQ(copy->getTag(), 42);
        }
    }
}

TEST_F(GlobalVarTest, LabelHelpersSetTheirTextsOrLeaveIt) {
    auto label = eng::Label::createWithTTF("awal", eng::Label::getSystemFontFallback(), 16);
    // A width of 0 or 7 lies outside the accepted range of 1 to 6, so the label keeps its old
    // text.
    GlobalVar::setLabelWithValue(label, 7, 0);
    GlobalVar::setLabelWithValue(label, 7, 7);
    EXPECT_EQ(label->getString(), "awal");
    GlobalVar::setLabelWithValue(label, 7, 3);
    EXPECT_EQ(label->getString(), "007");
    GlobalVar::setLabelTimer(label, 65);
    EXPECT_EQ(label->getString(), "01:05");
}

TEST_F(GlobalVarTest, BoundingBoxCloneScalesFromTheCorner) {
    auto n = node({10, 20}, {40, 30});
    EXPECT_EQ(GlobalVar::cloneBoundingBoxWithScale(n, 0.5f), eng::Rect(10, 20, 20, 15));
    // The two factors scale the width and height, and the last two values move the corner without
    // being scaled: 10 - 5 = 5, 20 + 5 = 25, 40 x 2 = 80.
    EXPECT_EQ(GlobalVar::cloneBoundingBoxWithScale(n, 2, 1, -5, 5), eng::Rect(5, 25, 80, 30));
}

TEST_F(GlobalVarTest, LayerCleanupStopsLayerAndChildrenOnly) {
    auto layer = Node::create<eng::Layer>();
    auto child = node({}, {});
    auto grandchild = node({}, {});
    layer->addChild(child);
    child->addChild(grandchild);
    // The list is spelled out as Node::Ptr because the layer's pointer has another type and an
    // untyped list could not hold both.
    for (const Node::Ptr& n : std::vector<Node::Ptr>{layer, child, grandchild})
        n->schedule(
            "tick", [](float) {}, 1.0f);
    GlobalVar::layerCleanup(layer);
    EXPECT_FALSE(layer->isScheduled("tick"));
    EXPECT_FALSE(child->isScheduled("tick"));
    // The cleanup goes one level deep. Timers further down keep running and need their own
    // cleanup.
    EXPECT_TRUE(grandchild->isScheduled("tick"));
}

TEST_F(GlobalVarTest, ShufflePermutesAndLeavesOneValueAlone) {
    std::srand(5);
    // Remembers the first number of this seed. Seeding again and finding the same number after the
    // shuffle proves that shuffling one value draws nothing.
    const int first = std::rand();
    std::srand(5);
    int one = 42;
    GlobalVar::shuffle(&one, 1);
    EXPECT_EQ(one, 42);
    EXPECT_EQ(std::rand(), first);

    std::srand(5);
    std::vector<int> v = {1, 2, 3, 4, 5, 6, 7, 8};
    GlobalVar::shuffle(v.data(), static_cast<unsigned>(v.size()));
    // Sorting a copy shows that no value was lost or doubled, while v keeps its order for the
    // exact check.
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // The draws of seed 5 through j = i + r / (2147483647 / (count - i) + 1).
    EXPECT_EQ(v, (std::vector<int>{3, 2, 8, 4, 5, 6, 7, 1}));
}

TEST_F(GlobalVarTest, RandomDrawsStayInTheirRange) {
    struct Case {
        int low, high;
        std::set<int> expected;
    };
    // Both bounds are included, and bounds in reverse order give the same values as in the right
    // order.
    const Case cases[] = {{3, 3, {3}}, {1, 2, {1, 2}}, {2, 1, {1, 2}}, {-1, 1, {-1, 0, 1}}};
    for (const auto& c : cases) {
        std::set<int> seen;
        // With at most three possible values, 200 draws make a missing one practically impossible.
        for (int i = 0; i < 200; ++i) seen.insert(GlobalVar::getRandom(c.low, c.high));
        EXPECT_EQ(seen, c.expected) << c.low << ".." << c.high;
    }

    struct Letters {
        int low, high;
        std::size_t distinct;
        std::string only;
    };
    // Letters count from 0, so 2 is C. The range -3 to 40 yields 26 different letters, while a
    // range wholly above the alphabet and one with reversed bounds both give A. Reversed bounds
    // are thus treated differently than in getRandom.
    const Letters letters[] = {{2, 2, 1, "C"}, {-3, 40, 26, ""}, {30, 40, 1, "A"}, {5, 1, 1, "A"}};
    for (const auto& c : letters) {
        std::set<std::string> seen;
        // Many more draws than above, because all 26 letters must turn up at least once.
        for (int i = 0; i < 2000; ++i) seen.insert(GlobalVar::getRandomHuruf(c.low, c.high));
        EXPECT_EQ(seen.size(), c.distinct) << c.low << ".." << c.high;
        if (!c.only.empty()) {
            EXPECT_EQ(*seen.begin(), c.only);
        }
    }
}

}  // namespace

namespace {

TEST(GlobalVarLabelText, ValueWithLeadingZeros) {
    struct Case {
        int value, width;
        std::optional<std::string> text;
    };
    // The width is a minimum: 123 at width 2 is not cut. The zeros are counted from the digits and
    // go before the sign, so -5 at width 3 gets two of them and becomes 00-5. Widths 0 and 7 give
    // no text at all, which is what lets the label helper leave its label alone.
    const Case cases[] = {
        {7, 3, "007"},        {123, 2, "123"},       {-5, 3, "00-5"},      {0, 1, "0"},
        {99, 6, "000099"},    {100000, 6, "100000"}, {12345, 6, "012345"}, {9999999, 3, "9999999"},
        {7, 0, std::nullopt}, {7, 7, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GlobalVar::labelValueText(c.value, c.width), c.text) << c.value << " w" << c.width;
    }
}

TEST(GlobalVarLabelText, MinutesAndSeconds) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Minutes don't roll over into hours, so 3600 gives 60:00. Division truncates toward zero, so
    // -65 splits into -1 and -5, and each part below 10 gets one zero in front: 0-1:0-5.
    const Case cases[] = {{65, "01:05"}, {600, "10:00"}, {3600, "60:00"}, {59, "00:59"},
                          {0, "00:00"},  {-5, "00:0-5"}, {-65, "0-1:0-5"}};
    for (const auto& c : cases) EXPECT_EQ(GlobalVar::labelTimerText(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace kaltest
