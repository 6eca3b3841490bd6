#pragma once
#include <array>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Menu.h"
#include "engine/core/MenuItem.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "frame/SceneResource.h"
#include "frame/Screen.h"
#include "games/GameTable.h"

// The hub of the app: the title over the background, the story and games
// buttons, two characters, the parents' and more-apps buttons and the music
// switch, with three panels waiting above the screen (the story panel, the
// games panel and the exit dialog). The panels' members live in
// SceneMenuPanels.cpp and SceneMenuExit.cpp.
class SceneMenu : public Screen {
public:
    static eng::Scene::Ptr scene();

    std::string typeName() const override { return "SceneMenu"; }
    std::string screenName() const override { return "SceneMenu"; }
    bool init() override;
    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    void onBackKey() override;
    virtual void ButtonMusikCallback(eng::Node* sender);

    void playOpening();
    void afterOpening();
    void playClosing() {}
    void afterClosing();
    void aniTitle();
    void bTitleEnd();
    void sTitle();
    void sTitleSub();
    void playAnimCharaA();
    void playAnimCharaB();
    void bCharaAFinish() { charaAReady = true; }
    void bCharaBFinish() { charaBReady = true; }
    void gantiIcon(float dt);
    void showForParents();
    // Stores 1..4; any other value is ignored.
    void changeBtnAktif(int state);
    void changeStory(int index);
    void playStory();
    void playGames();
    void showRate();
    void showExit();

    eng::Menu::Ptr musicMenu;
    eng::MenuItemToggle::Ptr musicToggle;
    eng::Sprite::Ptr background;
    eng::Sprite::Ptr title;
    eng::Sprite::Ptr storyButton;
    eng::Sprite::Ptr gamesButton;
    eng::Sprite::Ptr parentsButton;
    eng::Sprite::Ptr moreButton;
    eng::Sprite::Ptr moreIcon;
    eng::Sprite::Ptr logo;
    eng::Sprite::Ptr charaA;
    eng::Sprite::Ptr charaB;
    eng::Sprite::Ptr storyPanel;
    eng::Sprite::Ptr glowA;
    eng::Sprite::Ptr glowB;
    std::array<eng::Sprite::Ptr, 12> previews;
    eng::Sprite::Ptr storyFrame;
    eng::Sprite::Ptr storyClose;
    eng::Sprite::Ptr autoButton;
    eng::Sprite::Ptr selfButton;
    eng::Sprite::Ptr storyTitle;
    eng::Sprite::Ptr gamesPanel;
    // In the order of GameTable::kRows.
    std::array<eng::Sprite::Ptr, GameTable::kCount> gameButtons;
    eng::Sprite::Ptr gamesClose;
    eng::Sprite::Ptr gamesTitle;
    eng::Sprite::Ptr gamesFrame;
    eng::Sprite::Ptr exitPanel;
    eng::Sprite::Ptr reviewText;
    eng::Sprite::Ptr reviewButton;
    eng::Sprite::Ptr exitButton;
    eng::Sprite::Ptr exitClose;
    eng::Sprite::Ptr dialogFrame;
    eng::Sprite::Ptr settingStrip;
    eng::ActionPtr titleEndAction;
    eng::Vec2 lastTouch{0, 0};
    bool charaAReady = false;
    bool charaBReady = false;
    bool pressed = false;
    bool titleReady = false;
    bool touchLock = false;
    int leaveTarget = 0;
    int iconIndex = 0;
    int burstMode = 1;
    int gameIndex = 0;
    int btnAktif = 1;
    int pageIndex = 0;

    // The previews the picker shows: CustomVar::numScene, never more than
    // its twelve cells.
    static int previewCount();
    // Where preview k stands in the story panel.
    static eng::Vec2 previewPlace(int k);

    static constexpr const char* kPages[] = {"Scene01", "Scene02", "Scene03", "Scene04",
                                             "Scene05", "Scene06", "Scene07", "Scene08",
                                             "Scene09", "Scene10", "Scene11", "Scene12"};
    // The schedule of gantiIcon.
    static constexpr const char* kIconKey = "gantiIcon";
    static constexpr const char* kBurstImage = "gfx/SplashStar.png";
    static constexpr int kBurstParticles = 100;
    static constexpr const char* kIconFormat = "internal/MoreApps/IconMore%d.png";

    static constexpr SceneResource kResources[] = {
        SceneResource::image("gfx/BackgroundMenu.jpg", 1024, 768),
        SceneResource::image("gfx/Title.png", 520, 200),
        SceneResource::image("gfx/ButtonCerita.png", 200, 120),
        SceneResource::image("gfx/ButtonBermain.png", 200, 120),
        SceneResource::image("gfx/ButtonKhususOrangTua.png", 150, 70),
        SceneResource::image("internal/MoreApps/ButtonMoreStories.png", 200, 160),
        SceneResource::image("internal/MoreApps/IconMore1.png", 150, 150),
        SceneResource::image("internal/MoreApps/IconMore2.png", 150, 150),
        SceneResource::image("internal/MoreApps/IconMore3.png", 150, 150),
        SceneResource::image("gfx/LogoLumo.png", 140, 90),
        SceneResource::image("gfx/CharaA.png", 220, 300),
        SceneResource::image("gfx/CharaB.png", 220, 300),
        SceneResource::image("gfx/ButtonMusicOn.png", 100, 100),
        SceneResource::image("gfx/ButtonMusicOff.png", 100, 100),
        SceneResource::image(kBurstImage, 64, 64),
        // The story and games panels.
        SceneResource::image("gfx/BackgroundNotif.jpg", 1024, 768),
        SceneResource::image("gfx/PanelPilihHalaman.png", 900, 560),
        SceneResource::image("gfx/TitlePilihHalaman.png", 400, 80),
        SceneResource::image("gfx/TitlePilihPermainan.png", 400, 80),
        SceneResource::image("gfx/ButtonClose.png", 80, 80),
        SceneResource::image("gfx/GlowPreviewScene.png", 240, 170),
        SceneResource::image("gfx/ButtonOtomatis.png", 260, 80),
        SceneResource::image("gfx/ButtonBacaSendiri.png", 260, 80),
        SceneResource::image("gfx/PreviewScene1.png", 220, 140),
        SceneResource::image("gfx/PreviewScene2.png", 220, 140),
        SceneResource::image("gfx/PreviewScene3.png", 220, 140),
        SceneResource::image("gfx/PreviewScene4.png", 220, 140),
        SceneResource::image("gfx/PreviewScene5.png", 220, 140),
        SceneResource::image("gfx/PreviewScene6.png", 220, 140),
        SceneResource::image("gfx/PreviewScene7.png", 220, 140),
        SceneResource::image("gfx/PreviewScene8.png", 220, 140),
        SceneResource::image("gfx/PreviewScene9.png", 220, 140),
        SceneResource::image("gfx/PreviewScene10.png", 220, 140),
        SceneResource::image("gfx/PreviewScene11.png", 220, 140),
        SceneResource::image("gfx/PreviewScene12.png", 220, 140),
        SceneResource::image("gfx/ButtonPermainan1.png", 220, 220),
        SceneResource::image("gfx/ButtonPermainan2.png", 220, 220),
        SceneResource::image("gfx/ButtonPermainan3.png", 220, 220),
        SceneResource::image("gfx/ButtonPermainan4.png", 220, 220),
        // The exit dialog.
        SceneResource::image("gfx/TeksReview.png", 600, 200),
        SceneResource::image("gfx/ButtonReview.png", 260, 90),
        SceneResource::image("gfx/ButtonKeluar.png", 200, 80),
        SceneResource::image("gfx/PanelDialog.png", 800, 500),
        SceneResource::image("gfx/PanelButtonSetting.png", 520, 110),
        SceneResource::image("internal/MoreApps/AddColor.png", 60, 60),
        SceneResource::sound("sfx/touch"),
        SceneResource::sound("sfx/title"),
        SceneResource::sound("sfx/theme"),
        SceneResource::sound("sfx/s11RajaMarah"),
        SceneResource::sound("sfx/s6Surati"),
        SceneResource::sound("sfx/title_pilih_bermain"),
    };

private:
    void buildMainScreen();
    void buildStoryPanel();
    void buildGamesPanel();
    void buildExitDialog();
    void addTitleBurst(eng::Vec2 place);
    void stopTitleEnd();
    // Touch handling by state.
    void beganMain(eng::Vec2 p);
    void endedMain(eng::Vec2 p);
    void beganStory(eng::Vec2 p);
    void endedStory(eng::Vec2 p);
    void beganGames(eng::Vec2 p);
    void endedGames(eng::Vec2 p);
    void beganExit(eng::Vec2 p);
    void endedExit(eng::Vec2 p);
    void openStoryPanel();
    void openGamesPanel();
    void openExitDialog();
    // A reading mode or a game was chosen: the menu leaves 0.5 s later.
    void chooseReading(bool automatic);
    void chooseGame(int index);
    // Slides a shown panel back above the screen.
    static void slideOut(const eng::Sprite::Ptr& panel);
    // What every leave for a page or a game stops first.
    void stopForLeaving();
    // A way out stopped after its claim (no scene to go to, or nothing to
    // open): the menu is usable again.
    void stayInMenu();
    void scheduleIcon();
    // Hit tests use each node's box in its parent's coordinates.
    static bool hit(const eng::Node::Ptr& node, eng::Vec2 p);
    // Panels wait above the screen, half a screen higher than its top.
    static eng::Vec2 waitingPlace();
};
