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

    static constexpr const char* kStarImage = "gfx/SplashStar.png";

    static constexpr SceneResource kResources[] = {
        SceneResource::image("gfx/SplashOrviKarya.jpg", 1024, 768),
        SceneResource::image("gfx/SplashBackground.jpg", 1024, 768),
        SceneResource::image("gfx/LogoOrvi.png", 100, 80),
        SceneResource::image("gfx/SplashTitle.png", 600, 250),
        SceneResource::image("gfx/SplashLumo.png", 300, 350),
        SceneResource::image("gfx/SplashBar.png", 500, 50),
        SceneResource::image("gfx/SplashBarFull.png", 480, 36),
        SceneResource::image(kStarImage, 64, 64),
        SceneResource::sound("sfx/orvikarya"),
        SceneResource::sound("sfx/splash_lumo"),
        SceneResource::sound("sfx/splash_star"),
    };

private:
    void addStarBurst();
};
