/*
 * Builds the Home button and panels the games share and runs their way out. A press on Home or the
 * back key claims the screen, sets closeTarget and bounces into afterClosing, which a game
 * implements, for instance with closeToMenu. Both closing steps pass leaveTo a stop function,
 * which runs after the target is found and before the new scene is built.
 */
#include "games/GameScreen.h"

#include "frame/ScreenArt.h"
#include "services/GlobalVar.h"
#include "services/OrviAudio.h"

namespace {
constexpr double kMenuFade = 1.0;
}  // namespace

void GameScreen::makeHome(std::vector<eng::MenuItem::Ptr> first) {
    homeButton = button(kHomeImage, [this](eng::Node* s) { defaultButtonCallback(s); });
    homeButton->setPosition(50, 718);
    first.push_back(homeButton);
    buttonMenu = eng::Menu::create(first);
    buttonMenu->setPosition(0, 0);
}

void GameScreen::makeFrame(const std::string& clock) {
    makeHome();
    panelScore = ScreenArt::image(kScorePanel);
    panelScore->setPosition(854, 712);
    panelTimer = ScreenArt::image(kTimerPanel);
    panelTimer->setPosition(520, 712);
    timerLabel = ScreenArt::label(clock, 40, {120, 96}, eng::TextHAlignment::Left);
    timerLabel->setPosition(135, 30);
    scoreLabel = ScreenArt::label("0000", 40, {120, 96}, eng::TextHAlignment::Right);
    scoreLabel->setPosition(115, 30);
}

void GameScreen::handOver(const GameTable::Row& game, int score, int stars) {
    GlobalVar::resultsType = game.endType;
    GlobalVar::resultsGame = game.number;
    GlobalVar::resultsScore = score;
    GlobalVar::resultsStar = stars;
}

// The sender is tested before the claim, so another button only clicks and does not use up the one
// claim Home needs.
void GameScreen::defaultButtonCallback(eng::Node* sender) {
    playClick();
    // A second press only clicks.
    if (sender != homeButton.get() || !claimLeaving()) return;
    closeTarget = kToMenu;
    homeButton->runAction(bounce([this] { afterClosing(); }));
}

void GameScreen::onBackKey() { defaultButtonCallback(homeButton.get()); }

void GameScreen::closeGame(double tiles, eng::TransitionCorner corner,
                           const std::function<void()>& handOver) {
    const bool results = closeTarget == kToResults;
    // A closeTarget other than the two constants gives an empty target: leaveTo then runs the stop
    // step and stays.
    const char* target = results ? "SceneResult" : closeTarget == kToMenu ? "SceneMenu" : "";
    const Transit transit = results ? Transit([tiles, corner](const eng::Scene::Ptr& in) -> eng::Scene::Ptr {
        return eng::Transition::tileFade(tiles, in, corner);
    })
                                    : fade(kMenuFade);
    // leaveTo calls the lambda before it returns, so `handOver` can be captured by reference.
    leaveTo(
        target,
        [this, results, &handOver] {
            OrviAudio::stopBackgroundMusic();
            OrviAudio::stopAllEffects();
            // No tick, no deal, no judgement during the fade; what only moves
            // on screen goes on.
            unscheduleAllCallbacks();
            stopAllActions();
            stopCallbacks();
            if (!results) return;
            // Played after stopAllEffects, which would cut it off; `handOver` then stores the
            // result before the results scene is built.
            ScreenArt::sound(kResultsSound);
            if (handOver) handOver();
        },
        transit);
}

void GameScreen::closeToMenu(const std::function<void()>& first) {
    leaveTo(
        "SceneMenu",
        [this, &first] {
            if (first) first();
            OrviAudio::stopAllEffects();
            OrviAudio::stopBackgroundMusic();
            stopAllActions();
        },
        fade(kMenuFade));
}
