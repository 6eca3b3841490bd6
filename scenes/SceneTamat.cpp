/*
 * Builds the closing scene in init, then runs it from one 9.5 s timer that playOpening starts.
 * When the timer fires, afterOpening either closes the scene (autoPlay) or swaps the ending music
 * for the looping theme and lets the two characters speak in turn. The close picture, the back key
 * and closeScene must each win claimLeaving before leave runs, so a single exit goes through.
 * tamatMusic tells leave whether the main theme must be brought back.
 */
#include "scenes/SceneTamat.h"

#include "bridge/OrviAds.h"
#include "engine/core/actions/Actions.h"
#include "engine/media/Label.h"
#include "frame/ScreenArt.h"
#include "services/CustomVar.h"
#include "services/OrviAudio.h"

namespace {

constexpr eng::Rect kCeriA{0, 0, 196, 233};
constexpr eng::Rect kCeriB{196, 0, 196, 233};
constexpr eng::Rect kNenekA{0, 0, 303, 345};
constexpr eng::Rect kNenekB{303, 0, 303, 345};
constexpr double kFrameTime = 0.2;
constexpr double kQuiet = 1.2;  // a character speaks at most once in this time
constexpr double kFade = 1.0;

}  // namespace

eng::Scene::Ptr SceneTamat::scene() { return makeScene<SceneTamat>(); }

std::string SceneTamat::screenName() const {
    return CustomVar::autoPlay ? "SceneTamat - AutoPlay" : "SceneTamat - Manual";
}

bool SceneTamat::init() {
    if (!Screen::init()) return false;
    using namespace eng::act;
    ceriReady = nenekReady = true;

    background = ScreenArt::image(kBackground);
    panel = ScreenArt::image(kPanel);
    title = ScreenArt::image(kTitle);
    closeButton = ScreenArt::image(kClose);
    closeButton->setPosition(970, 714);
    background->setPosition(512, 384);
    panel->setPosition(512, 384);
    title->setPosition(512, 700);
    background->addChild(panel);
    background->addChild(title);

    const auto ceriA = ScreenArt::frame(kCeriSheet, kCeriA);
    const auto ceriB = ScreenArt::frame(kCeriSheet, kCeriB);
    ceri = eng::Sprite::createWithSpriteFrame(ceriA);
    ceri->setPosition(130, 200);
    // Six frames of 0.2 s take 1.2 s, beside a hop of 0.4 + 0.4 + 0.2 = 1.0 s. The two moves
    // cancel out, so the sprite does not drift however often the loop repeats.
    ceri->runAction(
        forever(spawn({frames({ceriA, ceriA, ceriA, ceriA, ceriA, ceriB}, kFrameTime),
                       seq({moveBy(0.4, {0, 30}), bounceOut(moveBy(0.4, {0, -30})), delay(0.2)})})));

    const auto nenekA = ScreenArt::frame(kNenekSheet, kNenekA);
    const auto nenekB = ScreenArt::frame(kNenekSheet, kNenekB);
    nenek = eng::Sprite::createWithSpriteFrame(nenekA);
    nenek->setPosition(866, 143);
    // Puts the turning point low in the picture; the sway below then swings about it from 7 to -7
    // degrees and back (7 - 14, then + 14).
    nenek->setAnchorPoint({0.5f, 0.2f});
    nenek->setRotation(7);
    nenek->runAction(
        forever(spawn({frames({nenekA, nenekA, nenekB, nenekA, nenekA, nenekA, nenekA, nenekA}, kFrameTime),
                       seq({rotateBy(0.5, -14), delay(0.3), rotateBy(0.5, 14)})})));

    auto heading = eng::Label::createWithTTF(kHeading, kHeadingFont, 60, {600, 70},
                                             eng::TextHAlignment::Center, eng::TextVAlignment::Top);
    heading->setPosition(498, 550);
    heading->setColor({0, 68, 110});
    auto moral = eng::Label::createWithTTF(kMoral, kMoralFont, 30, {600, 400}, eng::TextHAlignment::Center,
                                           eng::TextVAlignment::Top);
    moral->setPosition(498, 284);
    moral->setColor({0, 117, 191});

    addChild(background, 0);
    addChild(heading, 0);
    addChild(moral, 0);
    addChild(ceri, 0);
    addChild(nenek, 0);
    addChild(closeButton, 0);

    // The touch and key handlers use closeButton, ceri and nenek, so listening starts after these
    // are built.
    listenForTouches();
    listenForKeys();
    playOpening();
    return true;
}

void SceneTamat::playOpening() {
    using namespace eng::act;
    // Set even when music is off, so leave still goes through its return to the main theme.
    tamatMusic = true;
    if (OrviAudio::isMusicEnabled()) OrviAudio::playBackgroundMusic(kEndingMusic, false);
    runAction(seq({delay(kAutoClose), call([this] { afterOpening(); })}));
}

void SceneTamat::afterOpening() {
    if (CustomVar::autoPlay) {
        closeScene();
        return;
    }
    using namespace eng::act;
    // From here the looping theme plays, so leave must not stop it. The automatic exit above skips
    // this line and keeps the flag true.
    tamatMusic = false;
    if (OrviAudio::isMusicEnabled()) OrviAudio::playBackgroundMusic(kMusic, true);
    // One round lasts 2.0 + 2.0 + 2.5 = 6.5 s: ceri speaks at 2.0 s, nenek at 4.0 s, ceri again at
    // 8.5 s.
    background->runAction(forever(seq({delay(2.0), call([this] { playAnimCeri(); }), delay(2.0),
                                       call([this] { playAnimNenek(); }), delay(2.5)})));
}

// The finish method must set the same flag that ready refers to, or that character stays silent
// after its first line. A touch or loop turn inside the 1.2 s is dropped, not queued.
void SceneTamat::speak(bool& ready, const char* sound, const eng::Sprite::Ptr& who,
                       void (SceneTamat::*finish)()) {
    if (!ready) return;
    using namespace eng::act;
    ScreenArt::sound(sound);
    ready = false;
    who->runAction(seq({delay(kQuiet), call([this, finish] { (this->*finish)(); })}));
}

void SceneTamat::playAnimCeri() { speak(ceriReady, kCeriSound, ceri, &SceneTamat::bCeriFinish); }

void SceneTamat::playAnimNenek() { speak(nenekReady, kNenekSound, nenek, &SceneTamat::bNenekFinish); }

bool SceneTamat::onTouchBegan(const eng::Touch& touch) {
    const eng::Vec2 p = touch.getLocation();
    if (closeButton->getBoundingBox().contains(p)) {
        // Only the first close bounces into the leave.
        if (claimLeaving()) press(closeButton, [this] { leave(); });
    } else if (ceri->getBoundingBox().contains(p)) {
        playAnimCeri();
    } else if (nenek->getBoundingBox().contains(p)) {
        playAnimNenek();
    }
    return true;
}

void SceneTamat::onBackKey() {
    if (!claimLeaving()) return;
    using namespace eng::act;
    playClick();
    closeButton->runAction(seq({bounce(), delay(0.5), call([this] { leave(); })}));
}

void SceneTamat::closeScene() {
    if (claimLeaving()) leave();
}

// Call only after claimLeaving has succeeded; nothing in here guards against a second run.
void SceneTamat::leave() {
    leaveTo(
        "SceneMenu",
        [this] {
            // The counter counts up from 0: an even count asks for the advert.
            if (OrviAds::_crossInterstitialCounter % 2 != 1) OrviAds::showInterstitial(false);
            if (tamatMusic) {
                OrviAudio::stopBackgroundMusic();
                OrviAudio::playMainTheme();
            }
            stopAllActions();
            OrviAudio::stopAllEffects();
        },
        fade(kFade));
}
