/*
 * Drives the settings panel through its opening, its button presses and its closing, and reads the
 * outcome from recorded host calls, sounds, opened addresses and scene changes. A test opens the
 * panel through its scene factory, moves the clock with until(), presses something, then compares
 * the records. The moments given to until() count from the fixture's start, so the steps of a test
 * must stay in rising order. Table tests call fresh() before each row so that one row's records
 * don't reach the next.
 */
#include "scenes/SceneSetting.h"

#include <string>
#include <vector>

#include "GrownUpsTest.h"

namespace kaltest {
namespace {

class SceneSettingTest : public GrownUpsTest {
protected:
    SceneSetting* openPanel() { return run<SceneSetting>(&SceneSetting::scene); }
    // A tap through the buttons' menu: it acts when the touch ends on the button.
    void tap(const eng::MenuItemSprite::Ptr& button) { touch(button->getPosition()); }
    // Host pages and addresses asked for so far.
    std::vector<std::string> actions() const {
        // Host calls come first and addresses after them, so the result is not in time order when
        // both kinds occur. The screen log is left out because opening the panel already makes
        // one, and an untouched panel has to give an empty list.
        std::vector<std::string> out;
        for (const auto& c : host->calls()) {
            if (c.name != "logScreen") out.push_back(c.name);
        }
        for (const auto& url : opened()) out.push_back(url);
        return out;
    }
};

TEST_F(SceneSettingTest, OpeningBringsTheButtonsIn) {
    auto* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // The whole list is compared, so any further host call made during opening fails here.
    EXPECT_EQ(host->callNames(), std::vector<std::string>{"logScreen (Ljava/lang/String;)V"});
    const eng::MenuItemSprite::Ptr bar[] = {panel->rateButton, panel->moreButton, panel->mailButton,
                                            panel->facebookButton};
    const float xs[] = {100, 230, 360, 490};
    // Each drops 0.15 s after the one before, from above the top edge.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(bar[i]->getPosition(), (eng::Vec2{xs[i], 810})) << i;
    }
    // The fourth button starts 3 x 0.15 = 0.45 s after the first. At 0.5 s the first has therefore
    // left 810 while the fourth is still at its starting height.
    until(0.5);
    EXPECT_LT(panel->rateButton->getPosition().y, 810.0f);
    EXPECT_FLOAT_EQ(panel->facebookButton->getPosition().y, 810.0f);
    until(1.35);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(bar[i]->getPosition().y, 710.0f, 1e-3) << i;
    }
    EXPECT_NEAR(panel->buttonBar->getPosition().x, 270.0f, 1e-3);
    EXPECT_FLOAT_EQ(panel->closeButton->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(panel->stickerButton->getScale(), 1.0f);
    EXPECT_EQ(panel->stickerButton->getOpacity(), 255);
    // The sticker ends on a full turn, so the angle is compared with 360 and not with 0.
    EXPECT_NEAR(panel->stickerButton->getRotation(), 360.0f, 1e-3);
    EXPECT_FALSE(panel->locked);
    EXPECT_TRUE(sound->callsNamed("playBackgroundMusic").empty());
}

TEST_F(SceneSettingTest, BadgesSitTenPointsInFromACorner) {
    auto* panel = openPanel();
    const eng::Size sticker = panel->stickerButton->getContentSize();
    ASSERT_EQ(panel->stickerButton->getChildren().size(), 4u);  // three images and the badge
    // The badge was added last, which is why back() finds it. Its place is the top right corner,
    // while the badges of the four bar buttons below sit at the top left.
    const auto& badge = panel->stickerButton->getChildren().back();
    EXPECT_EQ(badge->getPosition(), (eng::Vec2{sticker.width - 10, sticker.height - 10}));
    EXPECT_FLOAT_EQ(badge->getScale(), 0.5f);
    for (const auto& button :
         {panel->rateButton, panel->moreButton, panel->mailButton, panel->facebookButton}) {
        const eng::Size s = button->getContentSize();
        // A menu item shows one of its three images at a time, so each image needs a badge of its
        // own or the badge would vanish when the button is pressed.
        for (const auto& image :
             {button->getNormalImage(), button->getSelectedImage(), button->getDisabledImage()}) {
            ASSERT_EQ(image->getChildren().size(), 1u);
            EXPECT_EQ(image->getChildren()[0]->getPosition(), (eng::Vec2{10, s.height - 10}));
            EXPECT_FLOAT_EQ(image->getChildren()[0]->getScale(), 0.5f);
        }
    }
}

TEST_F(SceneSettingTest, LockedForTheFirstSecond) {
    auto* panel = openPanel();
    // Just inside the lock, which has to last until 1.0 s. Every button and the back key are
    // tried.
    until(0.9);
    for (const auto& button : {panel->rateButton, panel->moreButton, panel->mailButton, panel->facebookButton,
                               panel->stickerButton, panel->closeButton}) {
        tap(button);
    }
    pressBack();
    // Running on to 2.0 s shows that the early presses were dropped and not kept until the lock
    // ended.
    until(2.0);
    EXPECT_EQ(clicks(), 0);
    EXPECT_TRUE(actions().empty());
    EXPECT_TRUE(leaves().empty());
}

TEST_F(SceneSettingTest, EachButtonBouncesThenActs) {
    // The button is a pointer to member, because each row opens a new panel and must look its
    // button up in that one.
    const struct {
        const char* name;
        eng::MenuItemSprite::Ptr SceneSetting::*button;
        std::string action;
    } rows[] = {
        {"rate", &SceneSetting::rateButton, "showRate"},
        {"more", &SceneSetting::moreButton, "showMore"},
        {"mail", &SceneSetting::mailButton, "showMail"},
        {"Facebook", &SceneSetting::facebookButton, GlobalVar::kFacebookUrl},
        {"sticker", &SceneSetting::stickerButton, GlobalVar::kStickerStoreUrl},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        fresh();
        auto* panel = openPanel();
        // Past the one-second lock, so the press counts. The later moments follow from it: 1.45 is
        // 0.35 s into the bounce and 1.62 is 0.52 s after the press.
        until(1.1);
        const auto& button = panel->*r.button;
        tap(button);
        EXPECT_EQ(clicks(), 1);
        until(1.45);
        EXPECT_NEAR(button->getScale(), 1.0f, 0.05f);  // mid-bounce at its turn
        // The click sounds at once, but the action has to wait for the bounce to end.
        EXPECT_TRUE(actions().empty());
        until(1.62);
        EXPECT_EQ(actions(), std::vector<std::string>{r.action});
        EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
        // The panel stays open and usable: a second press acts again.
        EXPECT_FALSE(panel->locked);
        tap(button);
        until(2.2);
        EXPECT_EQ(actions().size(), 2u);
        EXPECT_TRUE(leaves().empty());
    }
}

TEST_F(SceneSettingTest, CloseAndBackLeaveOnceWithTheMusicPlaying) {
    const struct {
        const char* name;
        bool back;
        bool secondBack;
    } rows[] = {
        {"close, then back", false, true}, {"back, then close", true, false}, {"back twice", true, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        fresh();
        auto* panel = openPanel();
        // Music must be running before the close, or the check that nothing stops it would prove
        // nothing.
        OrviAudio::playBackgroundMusic("sfx/theme", true);
        until(1.1);
        // Drops the sounds recorded so far, so the counts at the end cover the closing alone.
        sound->clearCalls();
        // Moves the origin of until() to the press. From here 0.42 means 0.42 s after the press,
        // not after the opening.
        start = now();
        r.back ? pressBack() : tap(panel->closeButton);
        // The lock is set by the press itself, before another frame runs. This is what turns away
        // the second press at 0.1 s.
        EXPECT_TRUE(panel->locked);
        until(0.1);
        r.secondBack ? pressBack() : tap(panel->closeButton);
        until(0.25);
        EXPECT_NEAR(panel->closeButton->getScale(), 0.5f, 0.1f);  // the bounce runs
        // The two checks at 0.38 and 0.42 s enclose the moment of leaving, about 0.4 s after the
        // press.
        until(0.38);
        EXPECT_TRUE(leaves().empty());
        until(0.42);
        EXPECT_EQ(leaves(), std::vector<std::string>{"SceneMenu Fade 0.50"});
        // Waits long enough for a second leave, had the other press started one. The single click
        // shows that the second press was not even heard.
        until(2.0);
        EXPECT_EQ(leaves().size(), 1u);
        EXPECT_EQ(clicks(), 1);
        EXPECT_TRUE(sound->callsNamed("stopBackgroundMusic").empty());
        EXPECT_EQ(sound->callsNamed("stopAllEffects").size(), 1u);
    }
}

}  // namespace
}  // namespace kaltest
