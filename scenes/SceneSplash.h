#pragma once
#include <string>

#include "engine/core/ProgressTimer.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/core/Texture.h"
#include "frame/SceneResource.h"
#include "frame/Screen.h"

// The first scene of every run: the maker's picture for four seconds, then
// the title splash with its loading bar and star burst, and at ten seconds a
// fade to the main menu. Touches and the back key change nothing.
class SceneSplash : public Screen {
public:
    static eng::Scene::Ptr scene();

    std::string typeName() const override { return "SceneSplash"; }
    bool init() override;
    // Taken (and ignored) while the maker's picture shows, refused afterwards.
    bool onTouchBegan(const eng::Touch&) override { return !opened; }

    void playOpening();
    void sStar();
    void afterOpening();
    void playClosing();
    void afterClosing();

    eng::Sprite::Ptr makerPicture;
    eng::Sprite::Ptr background;
    eng::Sprite::Ptr logo;
    eng::Sprite::Ptr title;
    eng::Sprite::Ptr mascot;
    eng::Sprite::Ptr bar;
    eng::ProgressTimer::Ptr progressBar;
    eng::Sprite::Ptr star;
    eng::TexturePtr starTexture;
    bool opened = false;

    static constexpr const char* kMakerPicture = "SplashOrviKarya.jpg";
    static constexpr const char* kBackground = "SplashBackground.jpg";
    static constexpr const char* kLogo = "LogoOrvi.png";
    static constexpr const char* kTitle = "SplashTitle.png";
    static constexpr const char* kMascot = "SplashLumo.png";
    static constexpr const char* kBar = "SplashBar.png";
    static constexpr const char* kBarFull = "SplashBarFull.png";
    // The star's texture comes from the image cache, the star itself from the image service.
    static constexpr const char* kStarImage = "gfx/SplashStar.png";
    static constexpr const char* kStar = SceneResource::serviceName(kStarImage);
    static constexpr const char* kMakerSound = "sfx/orvikarya";
    static constexpr const char* kMascotSound = "sfx/splash_lumo";
    static constexpr const char* kStarSound = "sfx/splash_star";

    static constexpr SceneResource kResources[] = {
        SceneResource::serviceImage(kMakerPicture, 1024, 768),
        SceneResource::serviceImage(kBackground, 1024, 768),
        SceneResource::serviceImage(kLogo, 100, 80),
        SceneResource::serviceImage(kTitle, 600, 250),
        SceneResource::serviceImage(kMascot, 300, 350),
        SceneResource::serviceImage(kBar, 500, 50),
        SceneResource::serviceImage(kBarFull, 480, 36),
        SceneResource::image(kStarImage, 64, 64),
        SceneResource::sound(kMakerSound),
        SceneResource::sound(kMascotSound),
        SceneResource::sound(kStarSound),
    };

private:
    void addStarBurst();
};
