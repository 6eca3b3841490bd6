#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/MenuItem.h"
#include "services/OrviRes.h"
#include "tests/services/images/ImagesTest.h"

namespace kaltest {

namespace {

using eng::Sprite;

constexpr eng::Color3B kWhite{};

Sprite* image(const eng::Node::Ptr& node) { return static_cast<Sprite*>(node.get()); }

void expectNear(eng::Vec2 got, eng::Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4);
    EXPECT_NEAR(got.y, want.y, 1e-4);
}

// How one image of a button shows.
void expectShown(const eng::Node::Ptr& node, eng::Color3B color, float scale, eng::Vec2 position) {
    // Ends this helper but not the calling test, so a null node is not touched below.
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getColor(), color);
    EXPECT_FLOAT_EQ(node->getScale(), scale);
    expectNear(node->getPosition(), position);
}

class OrviResButtonTest : public ImagesTest {
protected:
    void SetUp() override {
        ImagesTest::SetUp();
        // The two sizes differ so that a test can tell which picture an image was made from.
        writePng("gfx/tombol.png", 200, 100);
        writePng("gfx/mati.png", 40, 20);
    }
};

TEST(OrviResButtonPosition, OffsetsOfTheShrunkCopy) {
    auto node = eng::Node::create<Sprite>();
    node->setContentSize({100, 50});
    node->setScale(3);  // the unscaled size counts
    const struct {
        int type;
        eng::Vec2 offset;
    } cases[] = {{0, {5, 2.5f}}, {1, {5, 5}}, {2, {10, 5}},   {3, {10, 2.5f}}, {4, {10, 0}},
                 {5, {5, 0}},    {6, {0, 0}}, {7, {0, 2.5f}}, {8, {0, 5}},     {-1, {0, 5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        expectNear(OrviRes::getButtonPosition(node, c.type), c.offset);
    }
}

TEST_F(OrviResButtonTest, PressedCopyIsGreyShrunkAndCentredAndTheSenderIsTheButton) {
    eng::Node* sender = nullptr;
    auto button = OrviRes::createButton(
        "tombol.png", [&](eng::Node* s) { sender = s; }, 0, 0);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getContentSize(), eng::Size(200, 100));
    const auto& normal = button->getNormalImage();
    const auto& pressed = button->getSelectedImage();
    const auto& disabled = button->getDisabledImage();
    expectShown(normal, kWhite, 1, {0, 0});
    expectShown(pressed, OrviRes::kGrey, 0.9f, {10, 5});
    expectShown(disabled, OrviRes::kGrey, 1, {0, 0});
    EXPECT_NE(normal, pressed);
    EXPECT_NE(pressed, disabled);
    EXPECT_EQ(image(normal)->getTexture(), image(disabled)->getTexture());

    button->selected();
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(normal->isVisible());
    button->unselected();
    button->activate();
    EXPECT_EQ(sender, button.get());
}

TEST_F(OrviResButtonTest, GreyNormalFormShrinksTheNormalImageAndLeavesTheOthers) {
    // The last argument moves the grey and the shrinking to the normal image; type 2 shifts it by
    // the whole free 20 x 10.
    auto button = OrviRes::createButton("tombol.png", "mati.png", nullptr, 2, 0, true);
    ASSERT_NE(button, nullptr);
    expectShown(button->getNormalImage(), OrviRes::kGrey, 0.9f, {20, 10});
    expectShown(button->getSelectedImage(), kWhite, 1, {0, 0});
    expectShown(button->getDisabledImage(), kWhite, 1, {0, 0});
    EXPECT_EQ(button->getDisabledImage()->getContentSize(), eng::Size(40, 20));
}

TEST_F(OrviResButtonTest, OtherFormsTintOnlyWhatTheyShould) {
    auto three = OrviRes::createButton("tombol.png", "mati.png", "tombol.png", nullptr, 3, 0);
    ASSERT_NE(three, nullptr);
    expectShown(three->getNormalImage(), kWhite, 1, {0, 0});
    expectShown(three->getSelectedImage(), kWhite, 1, {0, 0});
    EXPECT_EQ(three->getSelectedImage()->getContentSize(), eng::Size(40, 20));

    auto toggleState = OrviRes::createButton("tombol.png", 0, 0);
    ASSERT_NE(toggleState, nullptr);
    EXPECT_TRUE(toggleState->hasCallback());
    toggleState->activate();
    expectShown(toggleState->getSelectedImage(), OrviRes::kGrey, 0.9f, {10, 5});

    auto existing = eng::MenuItemSprite::create(nullptr, nullptr, nullptr);
    int clicks = 0;
    ASSERT_TRUE(OrviRes::initButton(
        existing, "tombol.png", [&](eng::Node*) { ++clicks; }, 6, 0));
    expectShown(existing->getNormalImage(), kWhite, 1, {0, 0});
    expectShown(existing->getSelectedImage(), OrviRes::kGrey, 0.9f, {0, 0});
    expectShown(existing->getDisabledImage(), kWhite, 1, {0, 0});
    existing->activate();
    EXPECT_EQ(clicks, 1);

    ASSERT_TRUE(OrviRes::initButton(existing, "tombol.png", "mati.png", nullptr, 0, 0, false));
    expectShown(existing->getSelectedImage(), OrviRes::kGrey, 0.9f, {10, 5});
    expectShown(existing->getDisabledImage(), OrviRes::kGrey, 1, {0, 0});
    EXPECT_EQ(existing->getDisabledImage()->getContentSize(), eng::Size(40, 20));
}

TEST_F(OrviResButtonTest, AMissingImageGivesNoButton) {
    const struct {
        const char* why;
        const char* name;
        const char* disabled;
        int hilang;
    } cases[] = {{"picture", "hilang.png", "mati.png", 2},
                 {"disabled picture", "tombol.png", "hilang.png", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        logs.clear();
        EXPECT_EQ(OrviRes::createButton(c.name, c.disabled, nullptr, 0, 0, false), nullptr);
        EXPECT_EQ(OrviRes::createButton(c.name, c.disabled, nullptr, 0, 0, true), nullptr);
        EXPECT_EQ(OrviRes::createButton(c.name, c.disabled, c.name, nullptr, 0, 0), nullptr);
        EXPECT_EQ(count("HILANG gfx/hilang.png"), 3 * c.hilang);

        auto button = OrviRes::createButton("mati.png", nullptr, 0, 0);
        const auto normal = button->getNormalImage();
        EXPECT_FALSE(OrviRes::initButton(button, c.name, c.disabled, nullptr, 0, 0, false));
        EXPECT_EQ(button->getNormalImage(), normal);
    }
    EXPECT_EQ(OrviRes::createButton("hilang.png", nullptr, 0, 0), nullptr);
    EXPECT_EQ(OrviRes::createButton("hilang.png", 0, 0), nullptr);
    auto button = OrviRes::createButton("mati.png", nullptr, 0, 0);
    EXPECT_FALSE(OrviRes::initButton(button, "hilang.png", nullptr, 0, 0));
}

}  // namespace
}  // namespace kaltest
