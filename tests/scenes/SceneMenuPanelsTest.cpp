/*
 * Opens the story panel, the games panel and the exit dialog and checks what their buttons do:
 * choosing a page, leaving for a page or a game, and closing. Taps aim at a child's own position,
 * which the menu accepts even while the panel still slides. Choices pass to the next scene through
 * the static fields of CustomVar and GlobalVar, so the tests that read them reset them before
 * opening the menu.
 */
#include "SceneTest.h"
#include "scenes/SceneMenu.h"

namespace kaltest {
namespace {

class SceneMenuPanelsTest : public SceneTest {
protected:
    // Waits past the half second in which the menu ignores input; later times such as 2.5 s
    // therefore mean 1.5 s after a panel was opened.
    SceneMenu* openReady() {
        menu = run<SceneMenu>(&SceneMenu::scene);
        until(1.0);
        return menu;
    }
    void openStory() { touch(menu->storyButton->getPosition()); }
    void openGames() { touch(menu->gamesButton->getPosition()); }
    // Where a panel child answers: its place in the panel's coordinates.
    static eng::Vec2 at(const eng::Sprite::Ptr& child) { return child->getPosition(); }
    SceneMenu* menu = nullptr;
};

TEST_F(SceneMenuPanelsTest, APreviewTapChoosesItsPage) {
    openReady();
    openStory();
    until(2.5);
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        touch(SceneMenu::previewPlace(k));
        EXPECT_EQ(menu->pageIndex, k);
        EXPECT_TRUE(menu->pressed);
        EXPECT_EQ(menu->glowA->getPosition(), SceneMenu::previewPlace(k));
        EXPECT_EQ(menu->glowB->getPosition(), SceneMenu::previewPlace(k));
        advance(0.5);
        // Looks at the whole grid after each tap: only preview k is at 0.75, so the one chosen
        // before has gone back to 0.9.
        for (int j = 0; j < 12; ++j) {
            const float scale = menu->previews[static_cast<std::size_t>(j)]->getScale();
            EXPECT_NEAR(scale, j == k ? 0.75f : 0.9f, 1e-3) << "preview " << j;
        }
    }
    // Twelve preview taps and the tap that opened the panel.
    EXPECT_EQ(timesOf("sfx/touch.ogg").size(), 13u);
}

TEST_F(SceneMenuPanelsTest, AReadingModeSetsTheFlagsAndOpensTheChosenPage) {
    // Pages count from 0 and scenes from 1, so page 4 opens Scene05.
    const struct {
        bool automatic;
        int page;
        const char* scene;
    } rows[] = {{true, 0, "Scene01"}, {false, 4, "Scene05"}, {true, 11, "Scene12"}, {false, 6, "Scene07"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.scene);
        fresh();
        CustomVar::resetForTests();
        openReady();
        openStory();
        until(2.5);
        touch(SceneMenu::previewPlace(r.page));
        const auto& mode = r.automatic ? menu->autoButton : menu->selfButton;
        touch(at(mode));
        EXPECT_EQ(CustomVar::autoPlay, r.automatic);
        EXPECT_EQ(CustomVar::showNaration, !r.automatic);
        EXPECT_TRUE(CustomVar::playVoice);
        EXPECT_EQ(menu->leaveTarget, 1);
        // The tap at 2.5 s sets the flags and leaveTarget at once, but the scene changes 0.5 s
        // later; the checks a frame before and after 3.0 s hold it to that.
        until(3.0 - kFrame);
        EXPECT_TRUE(changes.empty());
        until(3.0 + kFrame);
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].incoming, r.scene);
        EXPECT_EQ(changes[0].kind, eng::TransitionKind::Fade);
        EXPECT_DOUBLE_EQ(changes[0].duration, 1.0);
        EXPECT_FALSE(menu->isScheduled(SceneMenu::kIconKey));
        EXPECT_FALSE(OrviAudio::isBackgroundMusicPlaying());
    }
}

TEST_F(SceneMenuPanelsTest, AGameButtonHandsOverAndOpensItsGame) {
    // The game number is the index plus one; the type is 1 for the last row alone.
    const struct {
        int index;
        int type;
        int game;
        const char* scene;
    } rows[] = {{0, 0, 1, "SceneGameTepatCepat"},
                {1, 0, 2, "SceneGameSticker"},
                {2, 0, 3, "SceneGameMemory"},
                {3, 1, 4, "SceneGameDressUpSingle"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.scene);
        fresh();
        GlobalVar::resetForTests();
        openReady();
        openGames();
        until(2.5);
        // The game leaves 0.5 s after the touch begins, wherever it ends.
        drag(at(menu->gameButtons[static_cast<std::size_t>(r.index)]), {512, 700});
        EXPECT_EQ(menu->gameIndex, r.index);
        until(3.0 + kFrame);
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].incoming, r.scene);
        EXPECT_DOUBLE_EQ(changes[0].duration, 1.0);
        EXPECT_EQ(GlobalVar::resultsType, r.type);
        EXPECT_EQ(GlobalVar::resultsGame, r.game);
    }
}

TEST_F(SceneMenuPanelsTest, PanelButtonsAnswerWhileThePanelSlidesIn) {
    // A tap 0.2 s into each opening, at the place where the button will rest.
    const struct {
        const char* name;
        int how;  // 0 story panel, 1 games panel, 2 exit dialog
    } rows[] = {{"story", 0}, {"games", 1}, {"exit", 2}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        fresh();
        openReady();
        if (r.how == 0) openStory();
        if (r.how == 1) openGames();
        if (r.how == 2) pressBack();
        until(1.2);
        // Panels wait at y 1152, 768 above their resting 384, so at 1.2 s the close button is
        // drawn higher than the point being tapped.
        const auto& panel = r.how == 0 ? menu->storyPanel : r.how == 1 ? menu->gamesPanel : menu->exitPanel;
        EXPECT_GT(panel->getPosition().y, 500);  // still sliding
        const auto& close = r.how == 0 ? menu->storyClose : r.how == 1 ? menu->gamesClose : menu->exitClose;
        touch(at(close));
        EXPECT_EQ(menu->btnAktif, 1);
        until(3.5);
        // Closing in mid-slide still takes the panel all the way back.
        EXPECT_NEAR(panel->getPosition().y, 1152, 1e-2);
    }
}

TEST_F(SceneMenuPanelsTest, TheReadingButtonsFadeOnATouchCloseButNotOnTheBackKey) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "close picture");
        fresh();
        openReady();
        openStory();
        until(2.5);
        ASSERT_EQ(menu->autoButton->getOpacity(), 255);
        // Both ways close the panel; only the close picture also fades out the two reading
        // buttons, which keep full opacity after the key.
        byKey ? pressBack() : touch(at(menu->storyClose));
        until(4.0);
        EXPECT_EQ(menu->btnAktif, 1);
        EXPECT_EQ(menu->autoButton->getOpacity(), byKey ? 255 : 0);
        EXPECT_EQ(menu->selfButton->getOpacity(), byKey ? 255 : 0);
        EXPECT_NEAR(menu->storyPanel->getPosition().y, 1152, 1e-2);
    }
}

TEST_F(SceneMenuPanelsTest, TheGamesTitleTurnsInOnEachOpening) {
    openReady();
    openGames();
    // Opened at 1.0 s, the title is still hidden and turned to -50 degrees 0.6 s later, and
    // upright and opaque by 1.3 s.
    until(1.0 + 0.6);
    EXPECT_EQ(menu->gamesTitle->getOpacity(), 0);
    EXPECT_FLOAT_EQ(menu->gamesTitle->getRotation(), -50);
    until(1.0 + 1.3);
    EXPECT_EQ(menu->gamesTitle->getOpacity(), 255);
    EXPECT_NEAR(menu->gamesTitle->getRotation(), 0, 1e-3);
    EXPECT_EQ(timesOf("sfx/title_pilih_bermain.ogg").size(), 1u);
}

}  // namespace
}  // namespace kaltest
