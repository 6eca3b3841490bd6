#pragma once
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "frame/SceneResource.h"
#include "frame/Screen.h"

// The last scene of a run: the mascot pops up with a goodbye sound and two
// seconds later the sound player is shut down and the engine ends.
class SceneBye : public Screen {
public:
    static eng::Scene::Ptr scene();

    std::string typeName() const override { return "SceneBye"; }
    bool init() override;
    // Every touch is taken and does nothing; the back key does nothing.
    bool onTouchBegan(const eng::Touch&) override { return true; }

    void playOpening();
    void afterOpening() {}
    void playClosing() {}
    void afterClosing() {}
    void exitApp();

    eng::Sprite::Ptr background;
    eng::Sprite::Ptr mascot;

    static constexpr const char* kBackground = "BackgroundNotif.jpg";
    static constexpr const char* kMascot = "SplashLumo.png";
    static constexpr const char* kGoodbye = "sfx/tamat_bye";

    static constexpr SceneResource kResources[] = {
        SceneResource::serviceImage(kBackground, 1024, 768),
        SceneResource::serviceImage(kMascot, 300, 350),
        SceneResource::sound(kGoodbye),
    };
};
