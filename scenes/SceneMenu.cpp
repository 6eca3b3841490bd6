/*
 * Runs the main menu as a small state machine. btnAktif says who receives touches: 1 the main
 * screen, 2 the games panel, 3 the story panel, 4 the exit dialog; touch began, touch ended and
 * the back key all branch on it. touchLock shuts input during the opening and while leaving, and
 * pressed lets a touch's end act only after a press that counted. Ways out to another scene claim
 * the departure first, and stayInMenu takes the claim back when the change of scene fails.
 */
#include "scenes/SceneMenu.h"

#include "bridge/OrviAds.h"
#include "engine/core/Director.h"
#include "engine/core/ParticleExplosion.h"
#include "engine/core/actions/Actions.h"
#include "engine/media/TextureCache.h"
#include "frame/ScreenArt.h"
#include "services/CustomVar.h"
#include "services/GlobalVar.h"
#include "services/OrviAudio.h"

namespace {

constexpr float kIconInterval = 1.0f;
// Shared by the buttons' delays and the unlocking in playOpening, so touches open just as the
// buttons start to appear.
constexpr double kOpening = 0.5;

}  // namespace

bool SceneMenu::hit(const eng::Node::Ptr& node, eng::Vec2 p) {
    // A null node counts as not hit. The box is read at the moment of the touch, so the drifting
    // title is hit where it then stands.
    return node && node->getBoundingBox().contains(p);
}

eng::Vec2 SceneMenu::waitingPlace() {
    // One and a half screen heights up puts the centre half a screen above the top edge: at a
    // height of 768 that is y = 1152.
    return {512, 1.5f * eng::Director::getInstance().getVisibleSize().height};
}

eng::Scene::Ptr SceneMenu::scene() { return makeScene<SceneMenu>(); }

bool SceneMenu::init() {
    if (!Screen::init()) return false;
    using namespace eng::act;
    OrviAds::hideBanner();
    listenForTouches();
    listenForKeys();

    pressed = false;
    // The three ready flags let their animations start at once; touchLock holds touches and the
    // back key until afterOpening.
    charaAReady = charaBReady = titleReady = touchLock = true;
    burstMode = 1;
    btnAktif = 1;
    leaveTarget = 0;

    moreButton = ScreenArt::picture(kMoreButton);
    moreIcon = ScreenArt::picture(kMoreIcons[0]);
    moreIcon->setPosition(70, 85);
    moreButton->setPosition(70, 80);
    moreButton->setScale(0);
    moreIcon->setScale(0);
    iconIndex = 0;
    moreButton->runAction(seq({delay(kOpening), backOut(scaleTo(0.5, 0.6f))}));
    moreIcon->runAction(seq({delay(kOpening), backOut(scaleTo(0.5, 0.65f))}));
    scheduleIcon();

    buildMainScreen();
    buildStoryPanel();
    buildGamesPanel();
    buildExitDialog();

    for (const eng::Node::Ptr& n :
         std::initializer_list<eng::Node::Ptr>{background, charaA, charaB, title, gamesButton, storyButton,
                                               logo, moreIcon, moreButton, musicMenu, parentsButton}) {
        addChild(n, 0);
    }
    // The higher order keeps the panels and the exit dialog above everything on the main screen,
    // including title bursts added later.
    for (const eng::Node::Ptr& n : std::initializer_list<eng::Node::Ptr>{gamesPanel, storyPanel, exitPanel}) {
        addChild(n, 2);
    }

    // Has to follow buildMainScreen, because it switches musicMenu on or off.
    changeBtnAktif(1);
    changeStory(0);
    // One round lasts 7.5 s: character A moves at 3.0 s, B at 4.5 s, then A again at 10.5 s. The
    // loop belongs to background, so stopping the scene's own actions does not end it.
    background->runAction(forever(seq({delay(3.0), call([this] { playAnimCharaA(); }), delay(1.5),
                                       call([this] { playAnimCharaB(); }), delay(3.0)})));
    playOpening();
    return true;
}

void SceneMenu::buildMainScreen() {
    using namespace eng::act;
    background = ScreenArt::image(kBackground);
    charaA = ScreenArt::image(kCharaA);
    charaB = ScreenArt::image(kCharaB);
    title = ScreenArt::image(kTitle);
    gamesButton = ScreenArt::image(kGamesButton);
    storyButton = ScreenArt::image(kStoryButton);
    logo = ScreenArt::image(kLogo);
    parentsButton = ScreenArt::image(kParentsButton);
    background->setPosition(512, 384);
    charaA->setPosition(180, 223);
    charaB->setPosition(855, 163);
    title->setPosition(517, 580);
    gamesButton->setPosition(622, 250);
    storyButton->setPosition(402, 250);
    logo->setPosition(80, 725);
    parentsButton->setPosition(885, 825);

    musicToggle = toggle(kMusicOn, kMusicOff, [this](eng::Node* sender) { ButtonMusikCallback(sender); });
    musicToggle->setPosition(725, 725);
    // Index 0 is the music-on picture and 1 the music-off one; ButtonMusikCallback relies on the
    // same order.
    if (!OrviAudio::isMusicEnabled()) musicToggle->setSelectedIndex(1);
    musicToggle->setEnabled(true);
    musicMenu = eng::Menu::create({musicToggle});
    // With the menu at the origin, the toggle's position is also its place on the screen.
    musicMenu->setPosition(0, 0);
    musicToggle->setScale(0);
    musicToggle->runAction(seq({delay(kOpening), backOut(scaleTo(0.5, 0.75f))}));
    // The button waits at y = 825, above the 768 high layout, and drops by 100 to 725, level with
    // the music switch.
    parentsButton->runAction(seq({delay(kOpening), bounceOut(moveBy(0.5, {0, -100}))}));
}

void SceneMenu::playOpening() {
    using namespace eng::act;
    // While the flag is false, an opening only raises it and shows no cross-promotion; an opening
    // that finds it raised asks for one.
    if (!CustomVar::showCrossInterstitial) {
        CustomVar::showCrossInterstitial = true;
    } else {
        OrviAds::showCrossInterstitial();
    }
    // afterOpening comes first so that the drift is running and touches are open when the title
    // animation begins.
    runAction(seq({delay(kOpening), call([this] { afterOpening(); }), call([this] { aniTitle(); })}));
    glowA->runAction(forever(rotateBy(10.0, 360)));
    glowB->runAction(forever(rotateBy(5.0, -360)));
}

void SceneMenu::afterOpening() {
    using namespace eng::act;
    touchLock = false;
    // The moves add up to zero (50 - 100 + 50 across, -40 + 0 + 40 down), so the title is back at
    // its start every 10 s and does not wander off.
    title->runAction(forever(seq({moveBy(2.5, {50, -40}), moveBy(5.0, {-100, 0}), moveBy(2.5, {50, 40})})));
}

void SceneMenu::aniTitle() {
    // Ignores calls until bTitleEnd raises the flag again, 2.7 s after the start; the scaling
    // itself takes 1.75 s.
    if (!titleReady) return;
    using namespace eng::act;
    titleReady = false;
    ScreenArt::sound(kTitleSound);
    title->runAction(seq({scaleTo(1.0, 1.2f), bounceOut(scaleTo(0.75, 1.0f))}));
    // Kept in a field so that stopTitleEnd can cancel the end alone, while the drift and the
    // scaling on the same node go on.
    titleEndAction = seq({delay(2.7), call([this] { bTitleEnd(); })});
    title->runAction(titleEndAction);
    // The first burst comes from the opening, when no touch has chosen a place, so it sits on the
    // title. Later ones appear at lastTouch.
    if (burstMode == 1) {
        addTitleBurst(title->getPosition());
        burstMode = 2;
    } else {
        addTitleBurst(lastTouch);
    }
}

void SceneMenu::addTitleBurst(eng::Vec2 place) {
    auto burst = eng::ParticleExplosion::create(kBurstParticles);
    burst->setDuration(0.5f);
    burst->setBlendAdditive(true);
    burst->setStartSpin(360);
    burst->setTangentialAccel(100);
    burst->setPosVar({30, 10});
    burst->setSpeed(100);
    burst->setSpeedVar(150);
    burst->setLife(0.8f);
    burst->setAutoRemoveOnFinish(true);
    // The splash took the star out of the image cache; asking for it puts it back.
    burst->setTexture(eng::TextureCache::getInstance().addImage(kBurstImage));
    burst->setPosition(place);
    // Above the main screen, below the panels.
    addChild(burst, 0);
}

void SceneMenu::bTitleEnd() {
    titleReady = true;
    OrviAudio::playMainTheme();
}

void SceneMenu::sTitle() { ScreenArt::sound(kTitleSound); }

void SceneMenu::sTitleSub() {
    titleReady = false;
    if (btnAktif != 1) return;
    using namespace eng::act;
    const double t = GlobalVar::getRandom(1, 2) == 1 ? 4.2 : 4.1;
    runAction(seq({delay(t), call([this] { bTitleEnd(); })}));
}

void SceneMenu::stopTitleEnd() {
    // Harmless when the sequence has finished or never ran.
    if (titleEndAction) title->stopAction(titleEndAction);
}

void SceneMenu::playAnimCharaA() {
    // A call during the animation is dropped, so sound and moves do not pile up. The moves cancel
    // out, three times 10 down and 10 up in 1.4 s, and leave the character where it was.
    if (!charaAReady) return;
    using namespace eng::act;
    charaAReady = false;
    ScreenArt::sound(kCharaASound);
    charaA->runAction(
        seq({moveBy(0.15, {0, -10}), moveBy(0.25, {0, 10}), moveBy(0.25, {0, -10}), moveBy(0.25, {0, 10}),
             moveBy(0.25, {0, -10}), moveBy(0.25, {0, 10}), call([this] { bCharaAFinish(); })}));
}

void SceneMenu::playAnimCharaB() {
    if (!charaBReady) return;
    using namespace eng::act;
    charaBReady = false;
    ScreenArt::sound(kCharaBSound);
    charaB->runAction(
        seq({moveBy(0.5, {0, -20}), bounceOut(moveBy(0.25, {0, 20})), call([this] { bCharaBFinish(); })}));
}

void SceneMenu::scheduleIcon() {
    // Both init and stayInMenu come here. After a failed change of scene the timer may still be
    // running, and the test avoids a second start.
    if (!isScheduled(kIconKey))
        schedule(
            kIconKey, [this](float dt) { gantiIcon(dt); }, kIconInterval);
}

void SceneMenu::gantiIcon(float) {
    // iconIndex is the icon shown last, the first from the opening; after the last comes the first.
    const int next = iconIndex + 1;
    iconIndex = next >= 1 && next < static_cast<int>(std::size(kMoreIcons)) ? next : 0;
    // A texture swap: place, scale and running pulses stay.
    if (auto texture = eng::TextureCache::getInstance().addImage(kMoreIcons[iconIndex]))
        moreIcon->setTexture(texture);
}

void SceneMenu::ButtonMusikCallback(eng::Node*) {
    // The switch acts for the main screen only, in addition to the menu being disabled in other
    // states.
    if (btnAktif != 1) return;
    playClick();
    // The index already shows the new choice here: 1 means the music has just been turned off.
    if (musicToggle->getSelectedIndex() == 1) {
        OrviAudio::setMusicEnabled(false);
        if (OrviAudio::isBackgroundMusicPlaying()) OrviAudio::stopBackgroundMusic();
    } else {
        OrviAudio::setMusicEnabled(true);
        // Starts the music only when none is playing, so a running track is not begun again.
        if (!OrviAudio::isBackgroundMusicPlaying()) OrviAudio::playBackgroundMusic(kMusic, true);
    }
}

void SceneMenu::changeBtnAktif(int state) {
    // A state outside 1 to 4 is ignored and the old one stays in force.
    if (state < 1 || state > 4) return;
    btnAktif = state;
    // The switch stays under the panels; it takes touches on the main screen only.
    musicMenu->setEnabled(state == 1);
}

bool SceneMenu::onTouchBegan(const eng::Touch& touch) {
    // Remembered even while input is locked, since the title burst uses the place of the latest
    // touch.
    lastTouch = touch.getLocation();
    if (touchLock) return false;
    switch (btnAktif) {
        case 1: beganMain(lastTouch); break;
        case 2: beganGames(lastTouch); break;
        case 3: beganStory(lastTouch); break;
        case 4: beganExit(lastTouch); break;
        default: break;
    }
    return true;
}

void SceneMenu::onTouchEnded(const eng::Touch& touch) {
    // Once a way out is claimed, a press still open opens nothing: the
    // parents' leave would find the menu off its main screen and stay locked.
    if (!pressed || leaving()) return;
    // Brings the theme back after the press silenced the effects, whichever state handles the
    // release.
    OrviAudio::playMainTheme();
    const eng::Vec2 p = touch.getLocation();
    switch (btnAktif) {
        case 1: endedMain(p); break;
        case 2: endedGames(p); break;
        case 3: endedStory(p); break;
        case 4: endedExit(p); break;
        default: break;
    }
}

// The first hit wins, so the buttons take precedence over the title and the title over the
// characters. Games and story only bounce here and open on release, while the other two buttons
// claim the departure at once.
void SceneMenu::beganMain(eng::Vec2 p) {
    using namespace eng::act;
    if (hit(gamesButton, p)) {
        OrviAudio::stopAllEffects();
        stopTitleEnd();
        press(gamesButton);
        pressed = true;
    } else if (hit(storyButton, p)) {
        changeStory(0);
        stopTitleEnd();
        OrviAudio::stopAllEffects();
        press(storyButton);
        pressed = true;
    } else if (hit(parentsButton, p)) {
        // Claimed before anything is touched: if another way out is already under way, this press
        // changes nothing.
        if (!claimLeaving()) return;
        touchLock = true;
        stopTitleEnd();
        OrviAudio::stopAllEffects();
        press(parentsButton, [this] { showForParents(); });
    } else if (hit(moreButton, p)) {
        if (!claimLeaving()) return;
        touchLock = true;
        // Ends the scene's own delayed calls; the title's drift and pending end belong to another
        // node and need the next line.
        stopAllActions();
        title->stopAllActions();
        OrviAudio::stopAllEffects();
        OrviAudio::playMainTheme();
        playClick();
        for (const auto& n : {moreIcon, moreButton}) {
            n->runAction(bounce({scaleTo(0.1, 0.55f), scaleTo(0.1, 0.6f), scaleTo(0.1, 0.55f),
                                 scaleTo(0.1, 0.6f), scaleTo(0.1, 0.55f)}));
        }
        // The pulses run on during the fade.
        if (!leaveTo(
                "SceneMore", [this] { unschedule(kIconKey); }, fade(0.35)))
            stayInMenu();
    } else if (titleReady && hit(title, p)) {
        aniTitle();
        pressed = true;
    } else if (hit(charaA, p)) {
        playAnimCharaA();
    } else if (hit(charaB, p)) {
        playAnimCharaB();
    }
}

// The place of release decides, not the place of the press: a finger put down on the games button
// and lifted on the story button opens the story panel.
void SceneMenu::endedMain(eng::Vec2 p) {
    if (hit(gamesButton, p)) {
        openGamesPanel();
    } else if (hit(storyButton, p)) {
        openStoryPanel();
    }
}

// Runs when the button's bounce is over. If the menu is no longer on its main screen, or the
// change of scene is refused, the claim and the lock are undone.
void SceneMenu::showForParents() {
    if (btnAktif != 1) {
        stayInMenu();
        return;
    }
    if (!leaveTo(
            "ScenePersetujuan", [this] { unschedule(kIconKey); }, fade(0.5)))
        stayInMenu();
}

// Reverses what a way out has set up: the claim, the touch lock and, if it was stopped, the icon
// timer.
void SceneMenu::stayInMenu() {
    releaseLeaving();
    touchLock = false;
    scheduleIcon();
}

void SceneMenu::onBackKey() {
    if (touchLock) return;
    OrviAudio::stopAllEffects();
    playClick();
    stopTitleEnd();
    // stopTitleEnd has just cancelled the delayed call, so the end is run by hand; without it
    // titleReady could stay false and the title would not answer.
    bTitleEnd();
    switch (btnAktif) {
        // Returns at once, so that the final changeBtnAktif(1) does not apply to the dialog just
        // opened.
        case 1: openExitDialog(); return;
        case 2: slideOut(gamesPanel); break;
        case 3: slideOut(storyPanel); break;
        case 4: slideOut(exitPanel); break;
        default: return;
    }
    changeBtnAktif(1);
}

void SceneMenu::slideOut(const eng::Sprite::Ptr& panel) {
    using namespace eng::act;
    // A panel resting at y = 384 ends at 1152, the same height waitingPlace gives for a 768 high
    // screen.
    panel->runAction(easeOut(moveBy(0.8, {0, 768}), 0.5f));
}

// Silences the scene before a departure and brings back the banner that init hid. Actions on child
// nodes are not stopped here.
void SceneMenu::stopForLeaving() {
    stopAllActions();
    OrviAudio::stopBackgroundMusic();
    OrviAudio::stopAllEffects();
    OrviAds::showBanner();
    unschedule(kIconKey);
}

// leaveTarget picks the way on: 0 for the games, 1 for the story; other values do nothing.
void SceneMenu::afterClosing() {
    switch (leaveTarget) {
        case 0: playGames(); break;
        case 1: playStory(); break;
        default: break;
    }
}
