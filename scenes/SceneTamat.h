#pragma once
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "frame/SceneResource.h"
#include "frame/Screen.h"
#include "frame/ScreenArt.h"

// The ending after page twelve: the moral of the story on a panel, the mascot
// and the grandmother animating and speaking, and the way back to the menu
// (by itself after 9.5 s in the automatic reading mode, or by the close
// picture or the back key).
class SceneTamat : public Screen {
public:
    static eng::Scene::Ptr scene();

    std::string typeName() const override { return "SceneTamat"; }
    std::string screenName() const override;
    bool init() override;
    bool onTouchBegan(const eng::Touch& touch) override;
    void onBackKey() override;

    void playOpening();
    void afterOpening();
    void playAnimCeri();
    void playAnimNenek();
    void bCeriFinish() { ceriReady = true; }
    void bNenekFinish() { nenekReady = true; }
    // Leaves for the menu, once: a close already on its way makes it do nothing.
    void closeScene();

    eng::Sprite::Ptr background;
    eng::Sprite::Ptr panel;
    eng::Sprite::Ptr title;
    eng::Sprite::Ptr closeButton;
    eng::Sprite::Ptr ceri;
    eng::Sprite::Ptr nenek;
    bool ceriReady = false;
    bool nenekReady = false;
    bool tamatMusic = false;

    static constexpr const char* kBackground = "BackgroundNotif.jpg";
    static constexpr const char* kPanel = "PanelTamat.png";
    static constexpr const char* kTitle = "Tamat.png";
    static constexpr const char* kClose = "ButtonClose.png";
    static constexpr const char* kCeriSheet = "gfx/TamatLumo.png";
    static constexpr const char* kNenekSheet = "gfx/TamatNenek.png";
    static constexpr const char* kHeadingFont = "fonts/ARLRDBD.TTF";
    static constexpr const char* kMoralFont = ScreenArt::kFont;
    static constexpr const char* kEndingMusic = "sfx/tamat";
    static constexpr const char* kMusic = "sfx/theme";
    static constexpr const char* kCeriSound = "sfx/tamat_bye";
    static constexpr const char* kNenekSound = "sfx/tamat_nenek";
    static constexpr const char* kHeading = "Pesan Moral";
    static constexpr const char* kMoral =
        "Kita tidak boleh berburuk sangka\npada orang lain.\nSebelum mengetahui kebenaran\nkabar yang kita "
        "dengar.";
    static constexpr double kAutoClose = 9.5;

    static constexpr SceneResource kResources[] = {
        SceneResource::serviceImage(kBackground, 1024, 768),
        SceneResource::serviceImage(kPanel, 900, 600),
        SceneResource::serviceImage(kTitle, 400, 120),
        SceneResource::serviceImage(kClose, 80, 80),
        SceneResource::sheet(kCeriSheet, 196, 233, 2),
        SceneResource::sheet(kNenekSheet, 303, 345, 2),
        SceneResource::font(kHeadingFont),
        SceneResource::font(kMoralFont),
        SceneResource::sound(kEndingMusic),
        SceneResource::sound(kMusic),
        SceneResource::sound(kCeriSound),
        SceneResource::sound(kNenekSound),
        SceneResource::sound(kClickSound),
    };

private:
    // What closeScene does once the close is claimed.
    void leave();
    void speak(bool& ready, const char* sound, const eng::Sprite::Ptr& who, void (SceneTamat::*finish)());
};
