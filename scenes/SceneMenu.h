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
    static constexpr int kBurstParticles = 100;

    // The main screen; the more-apps button and its icons are plain files.
    static constexpr const char* kBackground = "BackgroundMenu.jpg";
    static constexpr const char* kTitle = "Title.png";
    static constexpr const char* kStoryButton = "ButtonCerita.png";
    static constexpr const char* kGamesButton = "ButtonBermain.png";
    static constexpr const char* kParentsButton = "ButtonKhususOrangTua.png";
    static constexpr const char* kMoreButton = "internal/MoreApps/ButtonMoreStories.png";
    // In the order the icon shows them, one a second.
    static constexpr const char* kMoreIcons[] = {"internal/MoreApps/IconMore1.png",
                                                 "internal/MoreApps/IconMore2.png",
                                                 "internal/MoreApps/IconMore3.png"};
    static constexpr const char* kLogo = "LogoLumo.png";
    static constexpr const char* kCharaA = "CharaA.png";
    static constexpr const char* kCharaB = "CharaB.png";
    static constexpr const char* kMusicOn = "ButtonMusicOn.png";
    static constexpr const char* kMusicOff = "ButtonMusicOff.png";
    static constexpr const char* kBurstImage = "gfx/SplashStar.png";
    // The story and games panels.
    static constexpr const char* kPanelBackground = "BackgroundNotif.jpg";
    static constexpr const char* kPanelFrame = "PanelPilihHalaman.png";
    static constexpr const char* kStoryTitle = "TitlePilihHalaman.png";
    static constexpr const char* kGamesTitle = "TitlePilihPermainan.png";
    static constexpr const char* kClose = "ButtonClose.png";
    static constexpr const char* kGlow = "GlowPreviewScene.png";
    static constexpr const char* kAutoButton = "ButtonOtomatis.png";
    static constexpr const char* kSelfButton = "ButtonBacaSendiri.png";
    // One a page of kPages.
    static constexpr const char* kPreviews[] = {
        "PreviewScene1.png", "PreviewScene2.png",  "PreviewScene3.png",  "PreviewScene4.png",
        "PreviewScene5.png", "PreviewScene6.png",  "PreviewScene7.png",  "PreviewScene8.png",
        "PreviewScene9.png", "PreviewScene10.png", "PreviewScene11.png", "PreviewScene12.png"};
    // The exit dialog.
    static constexpr const char* kReviewText = "TeksReview.png";
    static constexpr const char* kReviewButton = "ButtonReview.png";
    static constexpr const char* kExitButton = "ButtonKeluar.png";
    static constexpr const char* kDialogFrame = "PanelDialog.png";
    static constexpr const char* kSettingStrip = "PanelButtonSetting.png";
    static constexpr const char* kBadge = "internal/MoreApps/AddColor.png";
    static constexpr const char* kTitleSound = "sfx/title";
    static constexpr const char* kMusic = "sfx/theme";
    static constexpr const char* kCharaASound = "sfx/s11RajaMarah";
    static constexpr const char* kCharaBSound = "sfx/s6Surati";
    static constexpr const char* kGamesPanelSound = "sfx/title_pilih_bermain";

    static constexpr SceneResource kResources[] = {
        SceneResource::serviceImage(kBackground, 1024, 768),
        SceneResource::serviceImage(kTitle, 520, 200),
        SceneResource::serviceImage(kStoryButton, 200, 120),
        SceneResource::serviceImage(kGamesButton, 200, 120),
        SceneResource::serviceImage(kParentsButton, 150, 70),
        SceneResource::image(kMoreButton, 200, 160),
        SceneResource::image(kMoreIcons[0], 150, 150),
        SceneResource::image(kMoreIcons[1], 150, 150),
        SceneResource::image(kMoreIcons[2], 150, 150),
        SceneResource::serviceImage(kLogo, 140, 90),
        SceneResource::serviceImage(kCharaA, 220, 300),
        SceneResource::serviceImage(kCharaB, 220, 300),
        SceneResource::serviceImage(kMusicOn, 100, 100),
        SceneResource::serviceImage(kMusicOff, 100, 100),
        SceneResource::image(kBurstImage, 64, 64),
        SceneResource::serviceImage(kPanelBackground, 1024, 768),
        SceneResource::serviceImage(kPanelFrame, 900, 560),
        SceneResource::serviceImage(kStoryTitle, 400, 80),
        SceneResource::serviceImage(kGamesTitle, 400, 80),
        SceneResource::serviceImage(kClose, 80, 80),
        SceneResource::serviceImage(kGlow, 240, 170),
        SceneResource::serviceImage(kAutoButton, 260, 80),
        SceneResource::serviceImage(kSelfButton, 260, 80),
        SceneResource::serviceImage(kPreviews[0], 220, 140),
        SceneResource::serviceImage(kPreviews[1], 220, 140),
        SceneResource::serviceImage(kPreviews[2], 220, 140),
        SceneResource::serviceImage(kPreviews[3], 220, 140),
        SceneResource::serviceImage(kPreviews[4], 220, 140),
        SceneResource::serviceImage(kPreviews[5], 220, 140),
        SceneResource::serviceImage(kPreviews[6], 220, 140),
        SceneResource::serviceImage(kPreviews[7], 220, 140),
        SceneResource::serviceImage(kPreviews[8], 220, 140),
        SceneResource::serviceImage(kPreviews[9], 220, 140),
        SceneResource::serviceImage(kPreviews[10], 220, 140),
        SceneResource::serviceImage(kPreviews[11], 220, 140),
        SceneResource::serviceImage(GameTable::kRows[0].image, 220, 220),
        SceneResource::serviceImage(GameTable::kRows[1].image, 220, 220),
        SceneResource::serviceImage(GameTable::kRows[2].image, 220, 220),
        SceneResource::serviceImage(GameTable::kRows[3].image, 220, 220),
        SceneResource::serviceImage(kReviewText, 600, 200),
        SceneResource::serviceImage(kReviewButton, 260, 90),
        SceneResource::serviceImage(kExitButton, 200, 80),
        SceneResource::serviceImage(kDialogFrame, 800, 500),
        SceneResource::serviceImage(kSettingStrip, 520, 110),
        SceneResource::image(kBadge, 60, 60),
        SceneResource::sound(kClickSound),
        SceneResource::sound(kTitleSound),
        SceneResource::sound(kMusic),
        SceneResource::sound(kCharaASound),
        SceneResource::sound(kCharaBSound),
        SceneResource::sound(kGamesPanelSound),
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
