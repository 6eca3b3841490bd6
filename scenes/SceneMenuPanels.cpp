// The menu's story panel (page picker and reading modes) and games panel.
#include <algorithm>

#include "engine/core/actions/Actions.h"
#include "frame/ScreenArt.h"
#include "scenes/SceneMenu.h"
#include "services/CustomVar.h"
#include "services/GlobalVar.h"
#include "services/OrviAudio.h"

namespace {

// previewCount is bounded by kPages but also indexes kPreviews, so a shorter preview list would be
// read past its end.
static_assert(std::size(SceneMenu::kPreviews) == std::size(SceneMenu::kPages), "one preview a page");

constexpr double kLeaveDelay = 0.5;
constexpr double kPageFade = 1.0;

void slideIn(const eng::Sprite::Ptr& panel) {
    using namespace eng::act;
    panel->runAction(bounceOut(moveBy(1.0, {0, -768})));
}

}  // namespace

// Every loop over the previews takes its limit from here, which keeps indexes inside the
// twelve-cell arrays: a numScene of 20 gives 12, and -3 gives 0.
int SceneMenu::previewCount() {
    return std::clamp(CustomVar::numScene, 0, static_cast<int>(std::size(kPages)));
}

// Fills four columns row by row. For k = 6 the column is 6 % 4 = 2 and the row 6 / 4 = 1, giving
// (640, 385). k must be 0..11, since 12 would ask for a fourth row.
eng::Vec2 SceneMenu::previewPlace(int k) {
    static constexpr float kX[] = {128, 384, 640, 896};
    static constexpr float kY[] = {545, 385, 225};
    return {kX[k % 4], kY[k / 4]};
}

void SceneMenu::buildStoryPanel() {
    storyPanel = ScreenArt::image(kPanelBackground);
    storyPanel->setPosition(waitingPlace());
    storyFrame = ScreenArt::image(kPanelFrame);
    storyTitle = ScreenArt::image(kStoryTitle);
    storyClose = ScreenArt::image(kClose);
    glowA = ScreenArt::image(kGlow);
    glowB = ScreenArt::image(kGlow);
    autoButton = ScreenArt::image(kAutoButton);
    selfButton = ScreenArt::image(kSelfButton);
    storyFrame->setPosition(512, 384);
    storyTitle->setPosition(512, 705);
    // Zero width hides the title until openStoryPanel unfolds it.
    storyTitle->setScaleX(0);
    storyClose->setPosition(970, 714);
    autoButton->setPosition(292, 60);
    autoButton->setOpacity(0);
    selfButton->setPosition(732, 60);
    selfButton->setOpacity(0);
    // The glows get no position here; changeStory puts them on the chosen preview.
    for (const eng::Node::Ptr& n : std::initializer_list<eng::Node::Ptr>{
             storyFrame, storyTitle, storyClose, glowA, glowB, autoButton, selfButton}) {
        storyPanel->addChild(n);
    }
    // Cells from previewCount() on stay unset, so other code must not touch them.
    for (int k = 0; k < previewCount(); ++k) {
        auto& preview = previews[static_cast<std::size_t>(k)];
        preview = ScreenArt::image(kPreviews[k]);
        preview->setPosition(previewPlace(k));
        preview->setScale(0.9f);
        storyPanel->addChild(preview);
    }
}

void SceneMenu::buildGamesPanel() {
    gamesPanel = ScreenArt::image(kPanelBackground);
    gamesPanel->setPosition(waitingPlace());
    gamesFrame = ScreenArt::image(kPanelFrame);
    gamesTitle = ScreenArt::image(kGamesTitle);
    gamesClose = ScreenArt::image(kClose);
    gamesFrame->setPosition(512, 384);
    gamesTitle->setPosition(512, 705);
    // With the anchor near a corner, the title swings about that point when openGamesPanel turns
    // it from -50 to 0.
    GlobalVar::setAnchor(gamesTitle, {0.1f, 0.1f});
    gamesTitle->setOpacity(0);
    gamesTitle->setRotation(-50);
    gamesClose->setPosition(970, 714);
    gamesPanel->addChild(gamesFrame, 0);
    gamesPanel->addChild(gamesTitle, 0);
    for (std::size_t i = 0; i < gameButtons.size(); ++i) {
        gameButtons[i] = ScreenArt::image(GameTable::kRows[i].image);
        // One column every 256 units: index 0 stands at x 128 and index 3 at 896.
        gameButtons[i]->setPosition(128.0f + 256.0f * static_cast<float>(i), 384);
        gamesPanel->addChild(gameButtons[i], 6);
    }
    gamesPanel->addChild(gamesClose, 0);
}

void SceneMenu::changeStory(int index) {
    // An index outside the shown previews leaves the earlier choice as it is.
    if (index < 0 || index >= previewCount()) return;
    using namespace eng::act;
    pageIndex = index;
    // The previous choice pulses forever, so every preview is stopped and set back to 0.9 first.
    // Without this two previews would pulse, or one would run two pulses when chosen again.
    for (int k = 0; k < previewCount(); ++k) {
        const auto& preview = previews[static_cast<std::size_t>(k)];
        preview->stopAllActions();
        preview->setScale(0.9f);
    }
    const auto& chosen = previews[static_cast<std::size_t>(index)];
    chosen->runAction(forever(seq({scaleTo(0.5, 0.75f), scaleTo(0.5, 0.9f)})));
    glowA->setPosition(chosen->getPosition());
    glowB->setPosition(chosen->getPosition());
}

void SceneMenu::openGamesPanel() {
    using namespace eng::act;
    changeBtnAktif(2);
    slideIn(gamesPanel);
    // Reset on each opening, because the last one left the title visible and upright.
    gamesTitle->setOpacity(0);
    gamesTitle->setRotation(-50);
    gamesTitle->runAction(seq({delay(0.6), spawn({fadeIn(0.5), bounceOut(rotateTo(0.6, 0))})}));
    ScreenArt::sound(kGamesPanelSound);
    pressed = false;
}

void SceneMenu::openStoryPanel() {
    using namespace eng::act;
    changeBtnAktif(3);
    slideIn(storyPanel);
    // The buttons start hidden again and fade in from 0.7 s to 1.0 s, finishing as the panel's
    // slide ends.
    for (const auto& b : {autoButton, selfButton}) {
        b->setOpacity(0);
        b->runAction(seq({delay(0.7), fadeIn(0.3)}));
    }
    storyTitle->setScaleX(0);
    storyTitle->runAction(seq({delay(0.8), backOut(scaleTo(0.5, 1.0f))}));
    pressed = false;
}

// The panel's children are tested in the panel's own coordinates, so they
// answer where they will rest while the panel still slides.
void SceneMenu::beganStory(eng::Vec2 p) {
    if (hit(storyClose, p)) {
        bTitleEnd();
        // Effects are stopped before press, so that any sound the press makes isn't cut off with
        // them.
        OrviAudio::stopAllEffects();
        press(storyClose);
        pressed = true;
        return;
    }
    for (const auto& b : {autoButton, selfButton}) {
        if (hit(b, p)) {
            press(b);
            pressed = true;
            return;
        }
    }
    // A page is chosen as the touch begins; the release has nothing more to do for it. The choice
    // stays in pageIndex until a reading button starts playStory.
    for (int k = 0; k < previewCount(); ++k) {
        if (hit(previews[static_cast<std::size_t>(k)], p)) {
            changeStory(k);
            playClick();
            pressed = true;
            return;
        }
    }
}

void SceneMenu::endedStory(eng::Vec2 p) {
    using namespace eng::act;
    if (hit(storyClose, p)) {
        changeBtnAktif(1);
        slideOut(storyPanel);
        for (const auto& b : {autoButton, selfButton}) b->runAction(seq({delay(0.5), fadeOut(0.3)}));
        pressed = false;
    }
    if (hit(autoButton, p)) chooseReading(true);
    if (hit(selfButton, p)) chooseReading(false);
}

void SceneMenu::chooseReading(bool automatic) {
    // Cleared before the claim, so a refused choice doesn't leave the touch marked as pressed.
    pressed = false;
    // The first way out chosen stands.
    if (!claimLeaving()) return;
    using namespace eng::act;
    // 1 marks a page and chooseGame sets 0, so the two kinds of leave can be told apart once the
    // delay is over.
    leaveTarget = 1;
    // The first two flags are always opposites: automatic reading turns autoPlay on and
    // showNaration off, reading oneself does the reverse. The voice is on in both modes.
    CustomVar::autoPlay = automatic;
    CustomVar::showNaration = !automatic;
    CustomVar::playVoice = true;
    // The button's action serves as the timer for the delayed call.
    storyButton->runAction(seq({delay(kLeaveDelay), call([this] { afterClosing(); })}));
}

void SceneMenu::playStory() {
    // With no previews even the default index 0 fails here. The claim was already made in
    // chooseReading, so stayInMenu has to undo it.
    if (pageIndex < 0 || pageIndex >= previewCount()) {
        stayInMenu();
        return;
    }
    const char* page = kPages[static_cast<std::size_t>(pageIndex)];
    if (!leaveTo(
            page, [this] { stopForLeaving(); }, fade(kPageFade)))
        stayInMenu();
}

void SceneMenu::beganGames(eng::Vec2 p) {
    if (hit(gamesClose, p)) {
        bTitleEnd();
        OrviAudio::stopAllEffects();
        press(gamesClose);
        pressed = true;
    }
    // The game buttons are tested all the same.
    for (std::size_t i = 0; i < gameButtons.size(); ++i) {
        if (hit(gameButtons[i], p)) {
            chooseGame(static_cast<int>(i));
            return;
        }
    }
}

// Runs as the touch begins, so a game starts without waiting for the release; endedGames therefore
// looks only at the close button.
void SceneMenu::chooseGame(int index) {
    if (!claimLeaving()) return;
    using namespace eng::act;
    gameIndex = index;
    playClick();
    // The five steps add up to 0.15 + 0.1 + 0.1 + 0.075 + 0.075 = 0.5 s, the same as kLeaveDelay,
    // so the bounce ends as the leave begins. Change them together.
    gameButtons[static_cast<std::size_t>(index)]->runAction(
        bounce({scaleTo(0.15, 1.45f), scaleTo(0.1, 0.65f), scaleTo(0.1, 1.15f), scaleTo(0.075, 0.85f),
                scaleTo(0.075, 1.0f)}));
    leaveTarget = 0;
    gamesButton->runAction(seq({delay(kLeaveDelay), call([this] { afterClosing(); })}));
}

void SceneMenu::endedGames(eng::Vec2 p) {
    if (!hit(gamesClose, p)) return;
    changeBtnAktif(1);
    slideOut(gamesPanel);
    pressed = false;
}

void SceneMenu::playGames() {
    if (gameIndex < 0 || gameIndex >= GameTable::kCount) {
        stayInMenu();
        return;
    }
    // The row belongs to a static table, so the reference held by the callback stays valid after
    // this method returns.
    const GameTable::Row& game = GameTable::kRows[gameIndex];
    const bool gone = leaveTo(
        game.scene,
        [this, &game] {
            stopForLeaving();
            GlobalVar::resultsType = game.menuType;
            GlobalVar::resultsGame = game.number;
        },
        fade(kPageFade));
    if (!gone) stayInMenu();
}
