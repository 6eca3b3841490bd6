// The menu's exit dialog: rating, exit and close.
#include "engine/core/actions/Actions.h"
#include "frame/ScreenArt.h"
#include "scenes/SceneMenu.h"
#include "services/GlobalVar.h"
#include "services/OrviAudio.h"

namespace {

// The two places differ only in x, so the strip enters sideways, 250 units to the right.
constexpr eng::Vec2 kStripOut{-255, 715};
constexpr eng::Vec2 kStripIn{-5, 715};
// An opening from here starts at the waiting place: the strip and the exit
// button make their entry.
constexpr float kFromRest = 1000;

}  // namespace

void SceneMenu::buildExitDialog() {
    using namespace eng::act;
    exitPanel = ScreenArt::image(kPanelBackground);
    exitPanel->setPosition(waitingPlace());
    dialogFrame = ScreenArt::image(kDialogFrame);
    settingStrip = ScreenArt::image(kSettingStrip);
    reviewText = ScreenArt::image(kReviewText);
    exitClose = ScreenArt::image(kClose);
    reviewButton = ScreenArt::image(kReviewButton);
    exitButton = ScreenArt::image(kExitButton);
    dialogFrame->setPosition(512, 370);
    settingStrip->setPosition(kStripOut);
    settingStrip->setScale(0.85f);
    reviewText->setPosition(512, 420);
    exitClose->setPosition(970, 714);
    reviewButton->setPosition(512, 200);
    // Only the width pulses, between 0.95 and 1.0 over two seconds; the height factor stays 1.
    reviewButton->runAction(forever(seq({scaleTo(1.0, 0.95f, 1.0f), scaleTo(1.0, 1.0f, 1.0f)})));
    exitButton->setPosition(125, 715);
    // Scale 0 keeps the button unseen until openExitDialog grows it.
    exitButton->setScale(0);

    auto badge = ScreenArt::picture(kBadge);
    badge->setScale(0.5f);
    // The badge is placed by the button's half size: at the declared 260 by 90 the offsets are 115
    // and 35. As the button's child it follows its pulse.
    const eng::Size size = reviewButton->getContentSize();
    GlobalVar::addChildFromParent(badge, reviewButton, size.width / 2 - 15, size.height / 2 - 10);

    for (const eng::Node::Ptr& n : std::initializer_list<eng::Node::Ptr>{
             dialogFrame, settingStrip, reviewText, exitClose, reviewButton, exitButton}) {
        exitPanel->addChild(n);
    }
}

void SceneMenu::openExitDialog() {
    using namespace eng::act;
    changeBtnAktif(4);
    // Read before the slide starts. A dialog caught on its way out, say at y 700, is below 1000,
    // so its strip and button keep their state and the entry isn't replayed.
    const bool fromRest = exitPanel->getPosition().y >= kFromRest;
    exitPanel->runAction(bounceOut(moveBy(1.0, {0, -768})));
    if (!fromRest) return;
    // An earlier opening left both in their final state, so they are put back first. The strip
    // then arrives at 1.3 s and the button at 1.4 s, after the panel's one-second slide.
    settingStrip->setPosition(kStripOut);
    exitButton->setScale(0);
    settingStrip->runAction(seq({delay(0.8), backOut(moveTo(0.5, kStripIn))}));
    exitButton->runAction(seq({delay(0.9), scaleTo(0.5, 1.0f)}));
}

void SceneMenu::beganExit(eng::Vec2 p) {
    for (const auto& b : {exitClose, reviewButton, exitButton}) {
        if (hit(b, p)) {
            press(b);
            pressed = true;
            return;
        }
    }
}

void SceneMenu::endedExit(eng::Vec2 p) {
    if (hit(exitClose, p)) {
        changeBtnAktif(1);
        slideOut(exitPanel);
        pressed = false;
    }
    if (hit(reviewButton, p)) {
        showRate();
        pressed = false;
    }
    if (hit(exitButton, p)) {
        showExit();
        pressed = false;
    }
}

void SceneMenu::showRate() { GlobalVar::jniShowRate(); }

void SceneMenu::showExit() {
    if (!claimLeaving()) return;
    // The stops are handed to leaveTo as its callback, not run here. No transition is passed,
    // unlike the leaves for a page or a game.
    const bool gone = leaveTo(
        "SceneBye",
        [this] {
            OrviAudio::stopBackgroundMusic();
            OrviAudio::stopAllEffects();
            unschedule(kIconKey);
        },
        nullptr);
    if (!gone) stayInMenu();
}
