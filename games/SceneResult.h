#pragma once
#include <array>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/media/Label.h"
#include "frame/SceneResource.h"
#include "frame/Screen.h"
#include "frame/ScreenArt.h"
#include "games/GameTable.h"

// The results after a game: the game's icon, the score or a caption, five
// stars of which the earned ones turn gold one after another, a spoken
// verdict, and play-again and menu buttons. Reads the hand-over the game
// wrote in GlobalVar.
class SceneResult : public Screen {
public:
    ~SceneResult() override;
    static eng::Scene::Ptr scene();

    std::string typeName() const override { return "SceneResult"; }
    std::string screenName() const override { return "SceneResult"; }

    // Returns false, with the sprites still null, when Screen::init() fails; otherwise the opening
    // is already under way when it returns.
    bool init() override;
    bool onTouchBegan(const eng::Touch& touch) override;
    // Leaves for the menu at once, without a button bounce and without waiting for the opening to
    // end.
    void onBackKey() override;

    // Needs the sprites init() makes, since it sets their scale and visibility directly.
    void playOpening();
    void afterOpening() {}
    void playClosing() {}
    // Reached from a button's press and from the back key, so a repeat after leaving returns at
    // once.
    void afterClosing();
    void sStar();
    // Takes the place of sStar() at the fifth star, so a full score has its own sound.
    void sStarAll();
    void showFinal();

    eng::Sprite::Ptr background;
    eng::Sprite::Ptr dialogBox;
    eng::Sprite::Ptr titleSprite;
    // In the order of GameTable::kRows; only the game just played shows.
    std::array<eng::Sprite::Ptr, GameTable::kCount> gameIcons;
    eng::Sprite::Ptr scorePanel;
    eng::Sprite::Ptr starPanel;
    std::array<eng::Sprite::Ptr, 5> greyStars;
    std::array<eng::Sprite::Ptr, 5> goldStars;
    eng::Sprite::Ptr playAgainButton;
    eng::Sprite::Ptr menuButton;
    std::array<eng::Sprite::Ptr, 5> captions;
    eng::Label::Ptr scoreLabel;
    int closeTarget = 0;  // 0 main menu, otherwise the number of the game to play again

    static constexpr const char* kBackground = "BackgroundNotif.jpg";
    static constexpr const char* kDialogBox = "ResultsDialogBox.png";
    static constexpr const char* kTitle = "ResultsTitle.png";
    // Under the score and under the stars.
    static constexpr const char* kPanel = "ResultsPanelSkordanBintang.png";
    static constexpr const char* kGreyStar = "ResultsBintangAbu.png";
    static constexpr const char* kGoldStar = "ResultsBintangGold.png";
    static constexpr const char* kPlayAgain = "ResultsButtonMainLagi.png";
    static constexpr const char* kMenuButton = "ResultsButtonMenu.png";
    // Caption k - 1 for k stars.
    static constexpr const char* kCaptions[] = {"ResultsHasil1.png", "ResultsHasil2.png", "ResultsHasil3.png",
                                                "ResultsHasil4.png", "ResultsHasil5.png"};
    static constexpr const char* kStarSound = "sfx/star";
    static constexpr const char* kAllStarsSound = "sfx/starall";
    // The spoken verdict k - 1 for k stars.
    static constexpr const char* kVerdicts[] = {"sfx/result1", "sfx/result2", "sfx/result3", "sfx/result4",
                                                "sfx/result5"};
    static constexpr const char* kApplause = "sfx/applause";
    // Preloaded on opening, unloaded on leaving.
    static constexpr const char* kEffects[] = {kStarSound,   kAllStarsSound, kVerdicts[0], kVerdicts[1],
                                               kVerdicts[2], kVerdicts[3],   kVerdicts[4]};
    static constexpr SceneResource kResources[] = {
        SceneResource::serviceImage(kBackground, 1024, 768),
        SceneResource::serviceImage(kDialogBox, 900, 560),
        SceneResource::serviceImage(kTitle, 480, 110),
        SceneResource::serviceImage(GameTable::kRows[0].image, 220, 220),
        SceneResource::serviceImage(GameTable::kRows[1].image, 220, 220),
        SceneResource::serviceImage(GameTable::kRows[2].image, 220, 220),
        SceneResource::serviceImage(GameTable::kRows[3].image, 220, 220),
        SceneResource::serviceImage(kPanel, 560, 150),
        SceneResource::serviceImage(kGreyStar, 90, 90),
        SceneResource::serviceImage(kGoldStar, 90, 90),
        SceneResource::serviceImage(kPlayAgain, 110, 110),
        SceneResource::serviceImage(kMenuButton, 110, 110),
        SceneResource::serviceImage(kCaptions[0], 320, 100),
        SceneResource::serviceImage(kCaptions[1], 320, 100),
        SceneResource::serviceImage(kCaptions[2], 320, 100),
        SceneResource::serviceImage(kCaptions[3], 320, 100),
        SceneResource::serviceImage(kCaptions[4], 320, 100),
        SceneResource::sound(kStarSound),
        SceneResource::sound(kAllStarsSound),
        SceneResource::sound(kVerdicts[0]),
        SceneResource::sound(kVerdicts[1]),
        SceneResource::sound(kVerdicts[2]),
        SceneResource::sound(kVerdicts[3]),
        SceneResource::sound(kVerdicts[4]),
        SceneResource::sound(kApplause),
        SceneResource::sound(kClickSound),
        SceneResource::font(ScreenArt::kFont),
    };

private:
    // target is meant as an index into kTargets; the call does nothing when leaving was claimed
    // before.
    void pressButton(const eng::Sprite::Ptr& button, int target);
    static bool live(const eng::Sprite::Ptr& button, eng::Vec2 p);
};
