/*
 * Runs the dress-up scene as a chain of timed steps. init builds the nodes and starts playOpening,
 * which brings in the girl and the buttons and then calls afterOpening for the buttons' idle
 * wobble. A touch on a button sets dressIndex and starts changeDress; particle and then sColor
 * follow, and `busy` blocks another change until sColor. A touch on the girl takes its own path
 * and does not wait for `busy`.
 */
#include "games/SceneGameDressUpSingle.h"

#include "engine/core/Animation.h"
#include "engine/core/ParticleFlower.h"
#include "engine/core/actions/Actions.h"
#include "frame/ScreenArt.h"
#include "services/OrviAudio.h"

namespace {

constexpr float kDrop = 1024;
// The wind sheet's two frames; the second starts one pixel into the first.
constexpr eng::Rect kWindFrames[] = {{0, 0, 170, 268}, {169, 0, 170, 268}};

}  // namespace

SceneGameDressUpSingle::~SceneGameDressUpSingle() = default;

eng::Scene::Ptr SceneGameDressUpSingle::scene() { return makeScene<SceneGameDressUpSingle>(); }

bool SceneGameDressUpSingle::init() {
    if (!Screen::init()) return false;
    for (int i = 0; i < kDresses; ++i) {
        dressFiles[static_cast<std::size_t>(i)] = kDressFiles[i];
        buttonPositions[static_cast<std::size_t>(i)] = kButtonPositions[i];
    }
    dressPosition = {500, 374};
    charaPosition = {512, 384};

    background = ScreenArt::image(kBackground);
    background->setPosition(512, 384);
    chara = ScreenArt::image(kChara);
    chara->setPosition(charaPosition);
    addChild(background, 0);
    addChild(chara, 0);
    for (int i = 0; i < kDresses; ++i)
        dressButtons[static_cast<std::size_t>(i)] = ScreenArt::image(kButtonImages[i]);
    dressCount = kDresses;
    charaSound = kCharaSound;
    for (int i = 0; i < kDresses; ++i) colorSounds[static_cast<std::size_t>(i)] = kColorSounds[i];
    for (int i = 0; i < kDresses; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Straight from the file, not through the image service.
        dresses[k] = ScreenArt::picture(dressFiles[k]);
        dresses[k]->setPosition(dressPosition);
        // Scale 0 hides a dress; scale 1 shows the worn one.
        dresses[k]->setScale(0);
        addChild(dresses[k], 0);
        dressButtons[k]->setPosition(buttonPositions[k]);
        dressButtons[k]->setScale(0.8f);
        addChild(dressButtons[k], 0);
    }
    wind = ScreenArt::picture(kWindSheet, kWindFrames[0]);
    // An empty sprite has no texture to animate; the wind step still takes its time without one.
    if (const auto& sheet = wind->getTexture()) {
        const eng::Animation gust({{sheet, kWindFrames[0], {}}, {sheet, kWindFrames[1], {}}}, 0.1);
        wind->runAction(eng::act::forever(eng::act::animate(gust)));
    }
    wind->setPosition(512, 384);
    addChild(wind, 0);
    // Home comes before the key listener, because onBackKey uses homeButton.
    makeHome();
    addChild(buttonMenu, 1);

    listenForTouches();
    listenForKeys();
    busy = false;
    closeTarget = kToMenu;
    playOpening();
    return true;
}

void SceneGameDressUpSingle::playOpening() {
    using namespace eng::act;
    if (OrviAudio::isMusicEnabled()) OrviAudio::playBackgroundMusic(kMusic, true);
    ScreenArt::sound(kTitleSound);
    wind->setVisible(false);
    // Lifted by kDrop and moved down by the same amount, so she ends at charaPosition: y goes 384,
    // 1408, 384.
    chara->setPosition(chara->getPosition() + eng::Vec2{0, kDrop});
    chara->runAction(seq({delay(0.5), bounceOut(moveBy(1.5, {0, -kDrop}))}));
    for (int i = 0; i < kDresses; ++i) {
        const auto& b = dressButtons[static_cast<std::size_t>(i)];
        b->setScale(0);
        b->runAction(seq({delay(1.0 + 0.1 * i), backOut(scaleTo(0.4, 0.8f))}));
    }
    // The last button, i = 5, waits 1.0 + 0.5 s and grows for 0.4 s, so all are in place at 1.9 s;
    // the girl lands at 2.0 s.
    runAction(seq({delay(1.9), call([this] { afterOpening(); })}));
    dressIndex = 0;
}

void SceneGameDressUpSingle::afterOpening() {
    using namespace eng::act;
    for (int i = 0; i < kDresses; ++i) {
        // The delay is inside the repeat, so the buttons drift apart: the first repeats every 1.5
        // s (1.0 of scaling, 0.5 of rest), the sixth every 2.5 s.
        dressButtons[static_cast<std::size_t>(i)]->runAction(forever(seq(
            {delay(0.2 * i), scaleTo(0.2, 0.7f, 0.8f), scaleTo(0.2, 0.8f, 0.8f), scaleTo(0.2, 0.75f, 0.8f),
             scaleTo(0.2, 0.85f, 0.8f), scaleTo(0.2, 0.8f, 0.8f), delay(0.5)})));
    }
}

bool SceneGameDressUpSingle::onTouchBegan(const eng::Touch& touch) {
    using namespace eng::act;
    const eng::Vec2 p = touch.getLocation();
    // The girl first, hidden or busy as she may be.
    if (chara->getBoundingBox().contains(p)) {
        ScreenArt::sound(charaSound);
        // A jump or the opening drop may be cut off halfway, so positions are set again before the
        // new jump starts.
        chara->stopAllActions();
        chara->setPosition(charaPosition);
        for (const auto& dress : dresses) {
            dress->setScale(0);
            dress->stopAllActions();
            dress->setPosition(dressPosition);
        }
        const auto& worn = dresses[static_cast<std::size_t>(dressIndex)];
        worn->setScale(1);
        // The same jump on both keeps the dress on her.
        chara->runAction(jumpBy(0.5, {0, 0}, 50, 1));
        worn->runAction(jumpBy(0.5, {0, 0}, 50, 1));
        return true;
    }
    if (busy) return true;
    for (int i = 0; i < kDresses; ++i) {
        if (!dressButtons[static_cast<std::size_t>(i)]->getBoundingBox().contains(p)) continue;
        dresses[static_cast<std::size_t>(dressIndex)]->setScale(0);
        dressIndex = i;
        changeDress();
        break;
    }
    return true;
}

void SceneGameDressUpSingle::changeDress() {
    using namespace eng::act;
    ScreenArt::sound(kChangeSound);
    busy = true;
    for (const auto& dress : dresses) dress->setScale(0);
    chara->setVisible(false);
    wind->setVisible(true);
    // toggleVisibility hides the wind only because it was shown just above; the `busy` check in
    // onTouchBegan keeps a second run from toggling it back.
    wind->runAction(seq({delay(1.0), toggleVisibility(), call([this] { particle(); })}));
}

void SceneGameDressUpSingle::particle() {
    ScreenArt::sound(kStarSound);
    chara->setVisible(true);
    const auto& dress = dresses[static_cast<std::size_t>(dressIndex)];
    dress->setScale(1);
    auto flowers = eng::ParticleFlower::create();
    flowers->setDuration(0.75f);
    flowers->setSpeed(300);
    flowers->setLife(0.5f);
    flowers->setLifeVar(0.2f);
    flowers->setTexture(dress->getTexture());
    flowers->setPosition(dressPosition);
    flowers->setAutoRemoveOnFinish(true);
    addChild(flowers, 1);
    // Half a second after the 1.0 s of wind, so a change keeps `busy` set for about 1.5 s.
    scheduleOnce(
        "sColor", [this](float dt) { sColor(dt); }, 0.5f);
}

void SceneGameDressUpSingle::sColor(float) {
    busy = false;
    ScreenArt::sound(colorSounds[static_cast<std::size_t>(dressIndex)]);
}

void SceneGameDressUpSingle::afterClosing() {
    // Runs only once the menu scene has been found, so a failed lookup leaves the colour sounds
    // loaded.
    closeToMenu([this] {
        for (const auto& name : colorSounds) OrviAudio::unloadEffect(name, false);
    });
}
