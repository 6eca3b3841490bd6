#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Menu.h"
#include "engine/core/MenuItem.h"
#include "engine/core/Sprite.h"
#include "engine/core/Transition.h"
#include "engine/media/Label.h"
#include "frame/Screen.h"
#include "games/GameTable.h"

// What the games share: Home and the back key, the timer and score panels
// with their labels, and the closing step that goes to the menu or, when the
// game is over, to the results screen.
class GameScreen : public Screen {
public:
    // The click for any sender; Home also bounces into afterClosing, once.
    virtual void defaultButtonCallback(eng::Node* sender);
    void onBackKey() override;
    virtual void afterClosing() = 0;

    eng::Menu::Ptr buttonMenu;
    eng::MenuItemSprite::Ptr homeButton;
    eng::Sprite::Ptr panelScore;
    eng::Sprite::Ptr panelTimer;
    eng::Label::Ptr timerLabel;
    eng::Label::Ptr scoreLabel;
    int closeTarget = 0;  // 0 main menu, 1 results screen

    static constexpr int kToMenu = 0;
    static constexpr int kToResults = 1;

    // Home, the panels and the music every game asks for, the sound of the
    // way to the results, and the sounds several games share.
    static constexpr const char* kHomeImage = "ButtonHome.png";
    static constexpr const char* kScorePanel = "PanelScore.png";
    static constexpr const char* kTimerPanel = "PanelTimer.png";
    static constexpr const char* kMusic = "sfx/theme_play";
    static constexpr const char* kResultsSound = "sfx/timering";
    static constexpr const char* kStarSound = "sfx/star";
    static constexpr const char* kWrongSound = "sfx/wrong";
    // A right answer draws one of them.
    static constexpr const char* kRightSounds[] = {"sfx/true1", "sfx/true2", "sfx/true3", "sfx/true4"};

    // What the game's end hands the results screen: its number and results
    // type from the table, the score and the stars.
    static void handOver(const GameTable::Row& game, int score, int stars);

protected:
    // Home at its place in `buttonMenu`, after the scene's own `first`
    // buttons; without its image Home is an empty stand-in.
    void makeHome(std::vector<eng::MenuItem::Ptr> first = {});
    // Home in its menu, the panels and their labels, none added to the layer yet.
    void makeFrame(const std::string& clock);
    // Stops music, effects, the layer's own actions and schedules and what
    // stopCallbacks names, then leaves: to the menu by a fade, or to the
    // results by a tile fade after the results sound and `handOver`.
    void closeGame(double tiles, eng::TransitionCorner corner, const std::function<void()>& handOver = {});
    // Stops the children's actions that would call back into the game during
    // the fade; sparkles and plain scale, move and fade steps run on.
    virtual void stopCallbacks() {}
    // To the menu by a fade after `first`, music and effects stopped; only
    // the layer's own actions stop, so what its children run goes on during
    // the fade.
    void closeToMenu(const std::function<void()>& first);
};
