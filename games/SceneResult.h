#pragma once
#include <array>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/media/Label.h"
#include "frame/SceneResource.h"
#include "frame/Screen.h"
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

    bool init() override;
    bool onTouchBegan(const eng::Touch& touch) override;
    void onBackKey() override;

    void playOpening();
    void afterOpening() {}
    void playClosing() {}
    void afterClosing();
    void sStar();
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

    // Preloaded on opening, unloaded on leaving.
    static constexpr const char* kEffects[] = {"sfx/star",    "sfx/starall", "sfx/result1", "sfx/result2",
                                               "sfx/result3", "sfx/result4", "sfx/result5"};
    static constexpr SceneResource kResources[] = {
        SceneResource::image("gfx/BackgroundNotif.jpg", 1024, 768),
        SceneResource::image("gfx/ResultsDialogBox.png", 900, 560),
        SceneResource::image("gfx/ResultsTitle.png", 480, 110),
        SceneResource::image("gfx/ButtonPermainan1.png", 220, 220),
        SceneResource::image("gfx/ButtonPermainan2.png", 220, 220),
        SceneResource::image("gfx/ButtonPermainan3.png", 220, 220),
        SceneResource::image("gfx/ButtonPermainan4.png", 220, 220),
        SceneResource::image("gfx/ResultsPanelSkordanBintang.png", 560, 150),
        SceneResource::image("gfx/ResultsBintangAbu.png", 90, 90),
        SceneResource::image("gfx/ResultsBintangGold.png", 90, 90),
        SceneResource::image("gfx/ResultsButtonMainLagi.png", 110, 110),
        SceneResource::image("gfx/ResultsButtonMenu.png", 110, 110),
        SceneResource::image("gfx/ResultsHasil1.png", 320, 100),
        SceneResource::image("gfx/ResultsHasil2.png", 320, 100),
        SceneResource::image("gfx/ResultsHasil3.png", 320, 100),
        SceneResource::image("gfx/ResultsHasil4.png", 320, 100),
        SceneResource::image("gfx/ResultsHasil5.png", 320, 100),
        SceneResource::sound("sfx/star"),
        SceneResource::sound("sfx/starall"),
        SceneResource::sound("sfx/result1"),
        SceneResource::sound("sfx/result2"),
        SceneResource::sound("sfx/result3"),
        SceneResource::sound("sfx/result4"),
        SceneResource::sound("sfx/result5"),
        SceneResource::sound("sfx/applause"),
        SceneResource::sound(kClickSound),
        SceneResource::font("fonts/MarkerFelt.ttf"),
    };

private:
    void pressButton(const eng::Sprite::Ptr& button, int target);
    static bool live(const eng::Sprite::Ptr& button, eng::Vec2 p);
};
