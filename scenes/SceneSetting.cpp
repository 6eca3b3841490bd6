/*
 * Builds the settings panel, slides its parts in and routes its six buttons. The five action
 * buttons pass from their callback through pressAction() to a short method that calls GlobalVar,
 * and the panel stays where it is. Close and the back key share one path: ButtonCloseCallback()
 * locks the panel through playClosing(), and afterClosing() goes to the menu after a delay. The
 * locked flag joins these paths, being set while the panel opens or closes and tested before a
 * press is taken.
 */
#include "scenes/SceneSetting.h"

#include "engine/core/actions/Actions.h"
#include "frame/ScreenArt.h"
#include "services/GlobalVar.h"
#include "services/OrviAudio.h"

namespace {

// The four buttons of the bar drop in one after another.
constexpr double kDropDelays[] = {0.3, 0.45, 0.6, 0.75};

}  // namespace

eng::Scene::Ptr SceneSetting::scene() { return makeScene<SceneSetting>(); }

// The handlers are virtual, and a call through a member pointer still dispatches, so an override
// in a derived class is the one that runs. The lambda holds a bare this and must not outlive the
// scene.
eng::MenuItemSprite::Ptr SceneSetting::makeButton(const char* name, Handler handler) {
    return button(name, [this, handler](eng::Node* sender) { (this->*handler)(sender); });
}

bool SceneSetting::init() {
    if (!Screen::init()) return false;
    locked = false;

    background = ScreenArt::image(kBackground);
    dialogPanel = ScreenArt::image(kDialog);
    stickerPanel = ScreenArt::image(kStickerPanel);
    buttonBar = ScreenArt::image(kButtonBar);
    background->setPosition({512, 384});
    dialogPanel->setPosition({512, 380});
    stickerPanel->setPosition({302, 375});
    // Starts left of the screen; playOpening() moves it by 512, which puts its centre at x 270.
    buttonBar->setPosition({-242, 710});
    addChild(background, 0);
    addChild(dialogPanel, 0);
    addChild(stickerPanel, 0);
    addChild(buttonBar, 0);

    closeButton = makeButton(kClose, &SceneSetting::ButtonCloseCallback);
    rateButton = makeButton(kRate, &SceneSetting::ButtonRateCallback);
    moreButton = makeButton(kMore, &SceneSetting::ButtonMoreCallback);
    mailButton = makeButton(kMail, &SceneSetting::ButtonMailCallback);
    facebookButton = makeButton(kFacebook, &SceneSetting::ButtonFacebookCallback);
    stickerButton = makeButton(kStickerButton, &SceneSetting::ButtonGetStickerCallback);
    closeButton->setPosition({960, 710});
    closeButton->setScale(0);
    // The four bar buttons wait 100 above their resting row: the drop in playOpening() takes them
    // from y 810 to 710, level with the bar.
    rateButton->setPosition({100, 810});
    moreButton->setPosition({230, 810});
    mailButton->setPosition({360, 810});
    facebookButton->setPosition({490, 810});
    stickerButton->setPosition({302, 80});
    stickerButton->setScale(0);
    stickerButton->setOpacity(0);

    // Its top edge 5 points below the sticker panel's bottom edge.
    auto advert = ScreenArt::picture(kAdvert);
    // The scale counts because content size ignores it. For a panel 300 high and an advert 100
    // high the centre is 375 - 150 - 50 - 5 = 170, so the advert's top is at 220 and the panel's
    // bottom at 225.
    const float panelHeight = stickerPanel->getContentSize().height * stickerPanel->getScaleY();
    advert->setPosition({302, 375 - panelHeight / 2 - advert->getContentSize().height / 2 - 5});
    addChild(advert, 0);

    {
        auto badge = ScreenArt::picture(kBadge);
        badge->setScale(0.5f);
        const eng::Size s = stickerButton->getContentSize();
        GlobalVar::addChildFromParent(badge, stickerButton, s.width / 2 - 10, s.height / 2 - 10);
    }
    for (const auto& button : {rateButton, moreButton, mailButton, facebookButton}) {
        auto badge = ScreenArt::picture(kBadge);
        badge->setScale(0.5f);
        const eng::Size s = button->getContentSize();
        // The x offset has the opposite sign to that of the sticker button's badge: a button of
        // 100 by 100 gives (-40, 40).
        GlobalVar::addChildNodeToButton(badge, button, false, 10 - s.width / 2, s.height / 2 - 10);
    }

    buttonMenu =
        eng::Menu::create({closeButton, rateButton, moreButton, mailButton, facebookButton, stickerButton});
    // At the origin, so the item positions set above hold as scene positions.
    buttonMenu->setPosition({0, 0});
    addChild(buttonMenu, 1);

    listenForTouches();
    listenForKeys();
    playOpening();
    return true;
}

// Runs once, after init() has placed the nodes: the bar and its buttons move by relative steps,
// and a second run would carry them past their places. The lock lifts at 1.0 s, while the last bar
// button settles at 0.75 + 0.3 + 0.25 = 1.3 s.
void SceneSetting::playOpening() {
    using namespace eng::act;
    locked = true;
    closeButton->setScale(0);
    closeButton->runAction(seq({delay(0.5), backOut(scaleTo(0.5, 1.0f))}));
    buttonBar->runAction(sineOut(moveBy(1.0, {512, 0})));
    const eng::MenuItemSprite::Ptr bar[] = {rateButton, moreButton, mailButton, facebookButton};
    for (std::size_t i = 0; i < std::size(bar); ++i) {
        // The jump has no offset, so it is a hop of 10 that ends where the drop did.
        bar[i]->runAction(seq({delay(kDropDelays[i]), moveBy(0.3, {0, -100}), jumpBy(0.25, {0, 0}, 10, 1)}));
    }
    stickerButton->setOpacity(0);
    stickerButton->setScale(0);
    // The three parts run together and are over at 1.0 s; growth starts halfway through the turn.
    stickerButton->runAction(spawn({rotateBy(1.0, 360), seq({delay(0.5), scaleTo(0.5, 1.0f)}), fadeIn(0.8)}));
    runAction(seq({delay(1.0), call([this] { afterOpening(); })}));
}

void SceneSetting::afterOpening() { locked = false; }

void SceneSetting::unfreeze() { locked = false; }

bool SceneSetting::onTouchBegan(const eng::Touch&) { return !locked; }

void SceneSetting::onBackKey() { ButtonCloseCallback(closeButton.get()); }

// The lock is tested when the press begins, not again when the action runs after the bounce.
void SceneSetting::pressAction(const eng::MenuItemSprite::Ptr& button, void (SceneSetting::*action)()) {
    if (locked) return;
    press(button, [this, action] { (this->*action)(); });
}

void SceneSetting::ButtonRateCallback(eng::Node*) { pressAction(rateButton, &SceneSetting::rate); }
void SceneSetting::ButtonMoreCallback(eng::Node*) { pressAction(moreButton, &SceneSetting::more); }
void SceneSetting::ButtonMailCallback(eng::Node*) { pressAction(mailButton, &SceneSetting::mail); }
void SceneSetting::ButtonFacebookCallback(eng::Node*) { pressAction(facebookButton, &SceneSetting::fb); }
void SceneSetting::ButtonGetStickerCallback(eng::Node*) {
    pressAction(stickerButton, &SceneSetting::getsticker);
}

void SceneSetting::ButtonCloseCallback(eng::Node*) {
    if (locked) return;
    playClick();
    // Sets the lock at once, so a second close or back key is ignored while the bounce and the
    // delay run.
    playClosing();
    closeButton->runAction(bounce());
}

void SceneSetting::playClosing() {
    using namespace eng::act;
    locked = true;
    runAction(seq({delay(kCloseDelay), call([this] { afterClosing(); })}));
}

void SceneSetting::afterClosing() {
    const bool left = leaveTo(
        "SceneMenu",
        [this] {
            stopAllActions();
            OrviAudio::stopAllEffects();
        },
        fade(kFade));
    // Nowhere to go: the panel stays usable.
    if (!left) locked = false;
}

void SceneSetting::rate() { GlobalVar::jniShowRate(); }
void SceneSetting::more() { GlobalVar::jniShowMore(); }
void SceneSetting::mail() { GlobalVar::jniShowMail(); }
void SceneSetting::fb() { GlobalVar::jniShowFB(); }
void SceneSetting::getsticker() { GlobalVar::jniShowUrl(GlobalVar::kStickerStoreUrl); }
