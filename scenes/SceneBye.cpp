/*
 * Stops the music, plays the goodbye and grows the mascot to full size in one second, then asks
 * GlobalVar to end the app.
 */
#include "scenes/SceneBye.h"

#include "engine/core/actions/Actions.h"
#include "frame/ScreenArt.h"
#include "services/GlobalVar.h"
#include "services/OrviAudio.h"

eng::Scene::Ptr SceneBye::scene() { return makeScene<SceneBye>(); }

bool SceneBye::init() {
    if (!Screen::init()) return false;
    background = ScreenArt::image(kBackground);
    background->setPosition(512, 384);
    addChild(background, 0);
    listenForTouches();
    listenForKeys();
    mascot = ScreenArt::image(kMascot);
    mascot->setPosition(512, 384);
    mascot->setScale(0);
    addChild(mascot, 0);
    playOpening();
    return true;
}

void SceneBye::playOpening() {
    using namespace eng::act;
    OrviAudio::stopBackgroundMusic();
    ScreenArt::sound(kGoodbye);
    mascot->runAction(backOut(scaleTo(1.0, 1.0f)));
    // The scene's own timer leaves the mascot one second at rest after its one second of growth.
    runAction(seq({delay(2.0), call([this] { exitApp(); })}));
}

void SceneBye::exitApp() { GlobalVar::jniExitApp(); }
