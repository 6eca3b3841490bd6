#include "games/GameScreen.h"

#include "games/GameArt.h"
#include "services/GlobalVar.h"
#include "services/OrviAudio.h"
#include "services/OrviRes.h"

namespace {
constexpr double kMenuFade = 1.0;
}  // namespace

bool GameScreen::makeHome(std::vector<eng::MenuItem::Ptr> first) {
    homeButton = OrviRes::createButton("ButtonHome.png", [this](eng::Node* s) { defaultButtonCallback(s); }, 0, 0);
    if (!homeButton) return false;
    homeButton->setPosition(50, 718);
    first.push_back(homeButton);
    buttonMenu = eng::Menu::create(first);
    buttonMenu->setPosition(0, 0);
    return true;
}

bool GameScreen::makeFrame(const std::string& clock) {
    if (!makeHome()) return false;
    panelScore = GameArt::sprite("PanelScore.png");
    panelScore->setPosition(854, 712);
    panelTimer = GameArt::sprite("PanelTimer.png");
    panelTimer->setPosition(520, 712);
    timerLabel = GameArt::label(clock, 40, {120, 96}, eng::TextHAlignment::Left);
    timerLabel->setPosition(135, 30);
    scoreLabel = GameArt::label("0000", 40, {120, 96}, eng::TextHAlignment::Right);
    scoreLabel->setPosition(115, 30);
    return true;
}

void GameScreen::defaultButtonCallback(eng::Node* sender) {
    playClick();
    // A second press only clicks.
    if (sender != homeButton.get() || !claimLeaving()) return;
    closeTarget = kToMenu;
    homeButton->runAction(bounce([this] { afterClosing(); }));
}

void GameScreen::onBackKey() { defaultButtonCallback(homeButton.get()); }

void GameScreen::closeGame(double tiles, eng::TransitionCorner corner, const std::function<void()>& handOver) {
    const bool results = closeTarget == kToResults;
    const char* target = results ? "SceneResult" : closeTarget == kToMenu ? "SceneMenu" : "";
    const Transit transit = results ? Transit([tiles, corner](const eng::Scene::Ptr& in) -> eng::Scene::Ptr {
        return eng::Transition::tileFade(tiles, in, corner);
    })
                                    : fade(kMenuFade);
    leaveTo(
        target,
        [this, results, &handOver] {
            OrviAudio::stopBackgroundMusic();
            OrviAudio::stopAllEffects();
            // Nothing of the game runs on during the fade: no tick, no deal, no judgement.
            GlobalVar::layerCleanup(shared_from_this());
            if (!results) return;
            GameArt::sound("sfx/timering");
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
