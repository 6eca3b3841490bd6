/*
 * Plays the start-up sequence on timers and then moves to the menu. The maker's picture stands for
 * 4 s, playOpening() brings in title, mascot and progress bar, afterOpening() adds the star and
 * its burst 3 s later, and afterClosing() leaves after 3 s more, about 10 s in all. The bar is a
 * timed animation and measures no loading. The star texture fetched in init() is shared by the
 * burst and dropped from the cache on leaving.
 */
#include "scenes/SceneSplash.h"

#include "bridge/OrviAds.h"
#include "engine/core/ParticleFlower.h"
#include "engine/core/actions/Actions.h"
#include "engine/media/TextureCache.h"
#include "frame/ScreenArt.h"
#include "services/OrviAudio.h"

namespace {}  // namespace

eng::Scene::Ptr SceneSplash::scene() { return makeScene<SceneSplash>(); }

bool SceneSplash::init() {
    if (!Screen::init()) return false;
    using namespace eng::act;
    OrviAds::hideBanner();
    starTexture = eng::TextureCache::getInstance().addImage(kStarImage);
    // Loaded ahead, so that the sounds are at hand when their moments in the sequence come.
    for (const char* s : {kMakerSound, kMascotSound, kStarSound}) OrviAudio::preloadEffect(s, false);

    makerPicture = ScreenArt::image(kMakerPicture);
    background = ScreenArt::image(kBackground);
    logo = ScreenArt::image(kLogo);
    title = ScreenArt::image(kTitle);
    mascot = ScreenArt::image(kMascot);
    bar = ScreenArt::image(kBar);
    progressBar = eng::ProgressTimer::create(ScreenArt::image(kBarFull));
    progressBar->setMidpoint({0, 0});
    progressBar->setBarChangeRate({1, 0});
    progressBar->setPercentage(0);
    star = ScreenArt::image(kStar);

    background->setPosition(512, 384);
    logo->setPosition(968, 722);
    title->setPosition(624, 471);
    mascot->setPosition(334, 477);
    bar->setPosition(512, 159);
    progressBar->setPosition(512, 224);
    star->setPosition(741, 230);
    makerPicture->setPosition(512, 384);
    // With equal z the later child is drawn on top, so the maker's picture comes last and lies
    // over the rest until playOpening() hides it.
    for (const eng::Node::Ptr& n : std::initializer_list<eng::Node::Ptr>{background, logo, title, mascot, bar,
                                                                         progressBar, star, makerPicture}) {
        addChild(n, 0);
    }

    listenForTouches();
    listenForKeys();
    opened = false;
    ScreenArt::sound(kMakerSound);
    runAction(seq({delay(4.0), call([this] { playOpening(); })}));
    return true;
}

void SceneSplash::playOpening() {
    using namespace eng::act;
    makerPicture->setVisible(false);
    opened = true;
    ScreenArt::sound(kMascotSound);
    star->setScale(0);
    title->setScale(0);
    title->runAction(backOut(scaleTo(1.0, 1.0f)));
    // Lifted by as much as the move below brings it down: y goes from 477 to 1501 and back to 477.
    mascot->setPositionY(mascot->getPosition().y + 1024);
    mascot->runAction(seq({delay(1.0), bounceOut(moveBy(0.75, {0, -1024}))}));
    // The star sound starts with the filling at 2.0 s. The bar is full at 3.28 s, shortly after
    // afterOpening() has begun at 3.0 s.
    progressBar->runAction(seq({delay(2.0), call([this] { sStar(); }), progressTo(1.28, 100)}));
    runAction(seq({delay(3.0), call([this] { afterOpening(); })}));
}

void SceneSplash::sStar() { ScreenArt::sound(kStarSound); }

void SceneSplash::afterOpening() {
    using namespace eng::act;
    // Grows from the scale 0 that playOpening() set.
    star->runAction(backOut(scaleTo(0.5, 1.0f)));
    addStarBurst();
    playClosing();
}

void SceneSplash::addStarBurst() {
    // Left in place, spent, until the splash is gone.
    auto burst = eng::ParticleFlower::create();
    burst->setDuration(0.5f);
    burst->setSpeed(150.5f);
    burst->setTexture(starTexture);
    burst->setPosition(star->getPosition());
    addChild(burst, 0);
}

void SceneSplash::playClosing() {
    using namespace eng::act;
    runAction(seq({delay(3.0), call([this] { afterClosing(); })}));
}

void SceneSplash::afterClosing() {
    leaveTo(
        "SceneMenu",
        [this] {
            // Only the cache's share goes: the star and the spent burst keep
            // drawing the texture until the splash is gone.
            eng::TextureCache::getInstance().removeTexture(starTexture);
            OrviAudio::unloadEffect(kMascotSound, false);
            OrviAudio::unloadEffect(kMakerSound, false);
        },
        fade(1.0));
}
