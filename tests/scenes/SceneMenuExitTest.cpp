/*
 * Drives the menu through the ways it can be left and checks that one press gives at most one
 * scene change. A way out is claimed at the tap and carried out after a delay, so the tests act in
 * between: they tap rivals, press the back key, or spoil the index the delayed step reads.
 * btnAktif tells which screen is up (1 the main one, 4 the exit dialog), while touchLock and the
 * kIconKey timer show whether a failed leaving has given the menu back. Scenes are swapped through
 * SceneCatalogue links before the menu opens.
 */
#include "SceneTest.h"
#include "scenes/SceneMenu.h"

namespace kaltest {
namespace {

class SceneMenuExitTest : public SceneTest {
protected:
    // Runs the menu and waits a second before handing it over. until() goes on counting from the
    // opening, so later times in the tests include this second.
    SceneMenu* openReady() {
        menu = run<SceneMenu>(&SceneMenu::scene);
        until(1.0);
        return menu;
    }
    // Gives the position as stored, with no conversion. The tests use it as a touch point once the
    // panel holding the button has slid in.
    static eng::Vec2 at(const eng::Sprite::Ptr& child) { return child->getPosition(); }
    // The resting state of the dialog's parts: the strip has slid from x -255 to -5 and the exit
    // button has grown from 0 to 1.
    void expectEntered() {
        EXPECT_EQ(menu->settingStrip->getPosition(), eng::Vec2(-5, 715));
        EXPECT_NEAR(menu->exitButton->getScale(), 1.0f, 1e-3);
    }
    // Set by openReady() and null before it; expectEntered() reads it unchecked.
    SceneMenu* menu = nullptr;
};

TEST_F(SceneMenuExitTest, TheBackKeyOpensTheDialogAndItsPartsEnter) {
    openReady();
    pressBack();
    EXPECT_EQ(menu->btnAktif, 4);
    // The parts wait for the panel: 0.8 s after the key they are still at their start, and by 1.4
    // s plus a frame they have arrived.
    until(1.0 + 0.8);
    EXPECT_EQ(menu->settingStrip->getPosition(), eng::Vec2(-255, 715));
    EXPECT_EQ(menu->exitButton->getScale(), 0.0f);
    until(1.0 + 1.4 + kFrame);
    expectEntered();
    EXPECT_EQ(menu->exitPanel->getPosition(), eng::Vec2(512, 384));

    // Closed and opened again while it slides out: the parts stay in place.
    pressBack();
    EXPECT_EQ(menu->btnAktif, 1);
    // The closing began at about 2.4, so at 2.8 the panel is still on its way out when the key
    // reverses it.
    until(2.4 + 0.4);
    pressBack();
    EXPECT_EQ(menu->btnAktif, 4);
    frame();
    // Checked one frame after reopening and again at 5.0, so neither an immediate reset nor a late
    // replay of the entrance goes unnoticed.
    expectEntered();
    until(5.0);
    expectEntered();
    EXPECT_NEAR(menu->exitPanel->getPosition().y, 384, 1e-2);
}

TEST_F(SceneMenuExitTest, RatingAsksTheStoreAndTheDialogStays) {
    openReady();
    pressBack();
    until(2.5);
    touch(at(menu->reviewButton));
    EXPECT_EQ(hostCalls("showRate"), 1);
    EXPECT_EQ(menu->btnAktif, 4);
    // Nothing leaves the menu here, so the press has to be released, or the back key below would
    // find the dialog stuck.
    EXPECT_FALSE(menu->pressed);
    pressBack();
    EXPECT_EQ(menu->btnAktif, 1);
    EXPECT_TRUE(changes.empty());
}

TEST_F(SceneMenuExitTest, ExitStopsTheSoundAndShowsTheGoodbyeAtOnce) {
    openReady();
    until(3.5);  // the theme plays
    ASSERT_TRUE(OrviAudio::isBackgroundMusicPlaying());
    pressBack();
    until(3.5 + 1.5);
    touch(at(menu->exitButton));
    frame();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].incoming, "SceneBye");
    // The goodbye comes one frame after the tap with no transition, unlike the parents' gate,
    // which fades after half a second.
    EXPECT_FALSE(changes[0].withTransition);
    EXPECT_FALSE(OrviAudio::isBackgroundMusicPlaying());
    EXPECT_EQ(sound->callsNamed("stopAllEffects").empty(), false);
    EXPECT_FALSE(menu->isScheduled(SceneMenu::kIconKey));
}

// Once a way out is claimed, later taps must neither add a scene change nor redirect the first.
// The back key may still close a panel meanwhile, which brings the main screen's buttons within
// reach as rivals.
TEST_F(SceneMenuExitTest, TheFirstWayOutWins) {
    // Each row is a sequence of steps, 0.05 s apart, from the shown panel.
    enum Step { Story, Games, Auto, Self, Game0, Game1, Back, Parents, More, Exit };
    const struct {
        const char* name;
        std::vector<Step> steps;
        const char* scene;
    } rows[] = {
        {"two reading-mode taps", {Story, Auto, Self}, "Scene01"},
        {"two game taps", {Games, Game0, Game1}, "SceneGameTepatCepat"},
        {"a game tap, then a reading tap", {Games, Game1, Back, Story, Self}, "SceneGameSticker"},
        {"a game tap, the back key, the parents' button",
         {Games, Game0, Back, Parents},
         "SceneGameTepatCepat"},
        {"a game tap, the back key, more apps", {Games, Game0, Back, More}, "SceneGameTepatCepat"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        fresh();
        // Clears the reading mode left by the row before, so the flags checked at the end come
        // from this row's taps.
        CustomVar::resetForTests();
        // The losing ways out get real destinations too; with nothing to open they would fail by
        // themselves and prove nothing about the claim.
        SceneCatalogue::link("ScenePersetujuan") = [] { return StandIn::scene("ScenePersetujuan"); };
        SceneCatalogue::link("SceneMore") = [] { return StandIn::scene("SceneMore"); };
        openReady();
        for (Step s : r.steps) {
            switch (s) {
                case Story:
                    touch(menu->storyButton->getPosition());
                    // Lets the panel finish sliding in, since the next step taps a button on it.
                    advance(1.5);
                    break;
                case Games:
                    touch(menu->gamesButton->getPosition());
                    advance(1.5);
                    break;
                case Auto: touch(at(menu->autoButton)); break;
                case Self: touch(at(menu->selfButton)); break;
                case Game0: touch(at(menu->gameButtons[0])); break;
                case Game1: touch(at(menu->gameButtons[1])); break;
                case Back: pressBack(); break;
                case Parents: touch(menu->parentsButton->getPosition()); break;
                case More: touch(menu->moreButton->getPosition()); break;
                case Exit: touch(at(menu->exitButton)); break;
            }
            advance(0.05);
        }
        advance(2.0);
        // Compares the entire list, so a second scene entered later fails as surely as a wrong
        // first one.
        EXPECT_EQ(scenesEntered(), std::vector<std::string>{r.scene});
        if (std::string(r.scene) == "Scene01") {
            // The tap on the self-reading button came second and must not overwrite the mode
            // chosen by the automatic one.
            EXPECT_TRUE(CustomVar::autoPlay);
            EXPECT_FALSE(CustomVar::showNaration);
        }
    }
}

TEST_F(SceneMenuExitTest, AWayOutWithNoSceneLeavesTheMenuUsable) {
    // No gate, no more-apps scene, no game and no page seven to go to.
    const struct {
        const char* name;
        const char* missing;
    } rows[] = {{"parents' gate", "ScenePersetujuan"},
                {"more apps", "SceneMore"},
                {"a game", "SceneGameSticker"},
                {"page seven", "Scene07"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        fresh();
        // Restores the links first, so that each row lacks exactly one scene and not those of
        // earlier rows too.
        SceneCatalogue::reset();
        SceneCatalogue::link(r.missing) = {};
        openReady();
        const std::string missing = r.missing;
        if (missing == "ScenePersetujuan") touch(menu->parentsButton->getPosition());
        if (missing == "SceneMore") touch(menu->moreButton->getPosition());
        if (missing == "SceneGameSticker") {
            touch(menu->gamesButton->getPosition());
            advance(1.5);
            touch(at(menu->gameButtons[1]));
        }
        if (missing == "Scene07") {
            touch(menu->storyButton->getPosition());
            advance(1.5);
            // Previews count from zero, so place 6 chooses page seven, the one whose link was
            // emptied.
            touch(SceneMenu::previewPlace(6));
            touch(at(menu->selfButton));
        }
        advance(1.0);
        EXPECT_TRUE(changes.empty());
        EXPECT_TRUE(logged("no scene to go to (" + missing + ")"));
        EXPECT_FALSE(menu->touchLock);
        // Leaving stops this timer, so a failed leaving has to keep it or start it again.
        EXPECT_TRUE(menu->isScheduled(SceneMenu::kIconKey));
        // Still usable: the back key answers and the icon keeps changing.
        const auto icon = menu->moreIcon->getTexture();
        advance(1.0);
        EXPECT_NE(menu->moreIcon->getTexture(), icon);
        const int state = menu->btnAktif;
        pressBack();
        // Rows end on different screens, where the key opens the dialog or closes a panel; what
        // they share is that the state must change.
        EXPECT_NE(menu->btnAktif, state == 1 ? 1 : state);
    }
}

// A finger already down on another button, or a drag ending on one, must not open a panel or
// cancel the gate once the parents' button is pressed.
TEST_F(SceneMenuExitTest, TheParentsPressWinsOverAPressStillOpen) {
    // Touch events frame by frame, as the executable's script delivers them.
    enum Kind { Began, Moved, Ended };
    struct Event {
        Kind kind;
        int id;
        eng::Vec2 p;
    };
    const eng::Vec2 games{622, 250}, story{402, 250}, parents{885, 725}, off{600, 650};
    const struct {
        const char* name;
        std::vector<std::vector<Event>> frames;
        // Index of the frame in which the parents' button goes down; the half second is measured
        // from there, not from the first touch.
        std::size_t parentsFrame;
    } rows[] = {
        {"two fingers, games and parents",
         {{{Began, 1, games}, {Began, 2, parents}}, {{Ended, 1, games}, {Ended, 2, parents}}},
         0},
        {"two fingers, story and parents",
         {{{Began, 1, story}, {Began, 2, parents}}, {{Ended, 1, story}, {Ended, 2, parents}}},
         0},
        {"story released off it, then parents dragged onto story",
         {{{Began, 1, story}},
          {{Moved, 1, off}},
          {{Ended, 1, off}},
          {{Began, 2, parents}},
          {{Moved, 2, story}},
          {{Ended, 2, story}}},
         3},
    };
    SceneCatalogue::link("ScenePersetujuan") = [] { return StandIn::scene("ScenePersetujuan"); };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        fresh();
        openReady();
        auto& events = director().getEventDispatcher();
        double pressedAt = 0;
        for (std::size_t f = 0; f < r.frames.size(); ++f) {
            // Read before the frame's events are delivered, so the time is that of the press
            // itself. In the third row this happens at f = 3, after the story touch has come and
            // gone.
            if (f == r.parentsFrame) pressedAt = since();
            for (const Event& e : r.frames[f]) {
                if (e.kind == Began) events.touchBegan(e.id, e.p);
                if (e.kind == Moved) events.touchMoved(e.id, e.p);
                if (e.kind == Ended) events.touchEnded(e.id, e.p);
            }
            frame();
        }
        // Nothing may leave one frame before the half second is up, and the gate must be there one
        // frame after it.
        until(pressedAt + 0.5 - kFrame);
        EXPECT_TRUE(changes.empty());
        until(pressedAt + 0.5 + kFrame);
        EXPECT_EQ(leaves(), std::vector<std::string>{"ScenePersetujuan Fade 0.50"});
        advance(2.0);
        EXPECT_EQ(changes.size(), 1u);
        EXPECT_EQ(menu->btnAktif, 1);
        // 1152 is 384 + 768, a full screen height above the centre: both panels are still parked
        // and neither tap slid one in.
        EXPECT_NEAR(menu->storyPanel->getPosition().y, 1152, 1e-2);
        EXPECT_NEAR(menu->gamesPanel->getPosition().y, 1152, 1e-2);
    }
}

// The claim is made while everything is valid; the row then changes what the delayed step looks
// at. That step must give up without a scene change and undo the claim, or the menu would stay
// locked.
TEST_F(SceneMenuExitTest, AWayOutThatStopsAfterItsClaimGivesItBack) {
    // Each way out is claimed, then finds nothing to open when it is due.
    enum How { GateOffTheMainScreen, GameOutOfRange, PageOutOfRange };
    const struct {
        const char* name;
        How how;
    } rows[] = {{"the gate, off the main screen", GateOffTheMainScreen},
                {"a game out of range", GameOutOfRange},
                {"a page out of range", PageOutOfRange}};
    SceneCatalogue::link("ScenePersetujuan") = [] { return StandIn::scene("ScenePersetujuan"); };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        fresh();
        openReady();
        switch (r.how) {
            case GateOffTheMainScreen:
                touch(menu->parentsButton->getPosition());
                // Moves off the main screen during the gate's half-second wait, so the gate finds
                // the wrong state when it is due.
                menu->changeBtnAktif(2);
                break;
            case GameOutOfRange:
                touch(menu->gamesButton->getPosition());
                advance(1.5);
                touch(at(menu->gameButtons[0]));
                // Overwritten after the tap and before the delayed step reads it; the tap itself
                // had chosen the first game.
                menu->gameIndex = 4;
                break;
            case PageOutOfRange:
                touch(menu->storyButton->getPosition());
                advance(1.5);
                touch(at(menu->autoButton));
                menu->pageIndex = 12;
                break;
        }
        advance(1.0);
        EXPECT_TRUE(changes.empty());
        EXPECT_FALSE(menu->touchLock);
        EXPECT_TRUE(menu->isScheduled(SceneMenu::kIconKey));
        // The back key answers and a later way out still leaves.
        pressBack();
        // Every row ends off the main screen, so here the key goes back to state 1, where the
        // parents' button can be tapped again.
        EXPECT_EQ(menu->btnAktif, 1);
        touch(menu->parentsButton->getPosition());
        advance(1.0);
        // A claim still held would swallow this second tap; the one fade shows that it was
        // returned.
        EXPECT_EQ(leaves(), std::vector<std::string>{"ScenePersetujuan Fade 0.50"});
    }
}

}  // namespace
}  // namespace kaltest
