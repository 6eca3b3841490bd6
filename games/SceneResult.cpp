/*
 * Shows the outcome of a game from values in GlobalVar: resultsGame picks the icon, resultsType
 * chooses between score and caption, and resultsStar sets how many stars turn gold. init lays out
 * every picture, playOpening staggers the star animations, and showFinal closes the show by
 * growing the two buttons, which answer touches once they reach full size. A button or the back
 * key sets closeTarget, and both ways end in afterClosing, which picks the next scene.
 */
#include "games/SceneResult.h"

#include <string>

#include "bridge/OrviAds.h"
#include "engine/core/actions/Actions.h"
#include "frame/ScreenArt.h"
#include "services/GlobalVar.h"
#include "services/OrviAudio.h"

namespace {

constexpr eng::Vec2 kStarPlaces[] = {{458, 289}, {558, 289}, {658, 289}, {758, 289}, {858, 289}};
constexpr eng::Vec2 kScorePlace{658, 488};
constexpr double kLeaveFade = 1.0;

}  // namespace

SceneResult::~SceneResult() = default;

eng::Scene::Ptr SceneResult::scene() { return makeScene<SceneResult>(); }

bool SceneResult::init() {
    if (!Screen::init()) return false;
    auto place = [this](const std::string& name, eng::Vec2 at) {
        auto s = ScreenArt::image(name);
        s->setPosition(at);
        addChild(s, 0);
        return s;
    };
    background = place(kBackground, {512, 384});
    dialogBox = place(kDialogBox, {512, 414});
    titleSprite = place(kTitle, {512, 678});
    for (std::size_t i = 0; i < gameIcons.size(); ++i)
        gameIcons[i] = place(GameTable::kRows[i].image, {238, 384});
    scorePanel = place(kPanel, kScorePlace);
    starPanel = place(kPanel, {658, 282});
    for (std::size_t i = 0; i < greyStars.size(); ++i) greyStars[i] = place(kGreyStar, kStarPlaces[i]);
    // Each gold star lies on its grey twin. playOpening shrinks the gold ones to 0, so the grey
    // star shows until the gold one grows over it.
    for (std::size_t i = 0; i < goldStars.size(); ++i) goldStars[i] = place(kGoldStar, kStarPlaces[i]);
    playAgainButton = place(kPlayAgain, {960, 690});
    menuButton = place(kMenuButton, {65, 690});
    // The captions share the place of the score. They stay at scale 0 unless resultsType is 0,
    // which is also when the score label is hidden.
    for (std::size_t i = 0; i < captions.size(); ++i) {
        captions[i] = place(kCaptions[i], kScorePlace);
        captions[i]->setScale(0);
    }
    scoreLabel =
        ScreenArt::label(std::to_string(GlobalVar::resultsScore), 55, {120, 96}, eng::TextHAlignment::Center);
    scoreLabel->setPosition(kScorePlace);
    scoreLabel->setVisible(GlobalVar::resultsType != 0);
    addChild(scoreLabel, 0);

    listenForTouches();
    listenForKeys();
    closeTarget = 0;
    playOpening();
    return true;
}

void SceneResult::playOpening() {
    for (const char* name : kEffects) OrviAudio::preloadEffect(name, false);
    for (std::size_t i = 0; i < gameIcons.size(); ++i)
        gameIcons[i]->setVisible(GameTable::kRows[i].number == GlobalVar::resultsGame);
    for (const auto& star : goldStars) star->setScale(0);
    playAgainButton->setScale(0);
    menuButton->setScale(0);

    const int stars = GlobalVar::resultsStar;
    if (stars > 0) ScreenArt::sound(kApplause);
    // Without this direct call no star sequence would reach showFinal, and the buttons would stay
    // at scale 0, where they cannot be pressed.
    if (stars < 1 || stars > 5) {
        showFinal();
        return;
    }
    using namespace eng::act;
    // Star k starts at 0.5 + 0.5k s and grows for 0.5 s, so each begins as the one before it ends.
    // Three stars start at 1.0, 1.5 and 2.0 s, and the last one calls showFinal at 2.5 s.
    for (int k = 1; k <= stars; ++k) {
        std::vector<eng::ActionPtr> steps{delay(0.5 + 0.5 * k),
                                          call([this, k] { k == 5 ? sStarAll() : sStar(); }),
                                          backOut(scaleTo(0.5, 1.0f))};
        if (k == stars) steps.push_back(call([this] { showFinal(); }));
        goldStars[static_cast<std::size_t>(k - 1)]->runAction(eng::Sequence::create(std::move(steps)));
    }
}

void SceneResult::sStar() { ScreenArt::sound(kStarSound); }

void SceneResult::sStarAll() { ScreenArt::sound(kAllStarsSound); }

void SceneResult::showFinal() {
    const int stars = GlobalVar::resultsStar;
    using namespace eng::act;
    // The range check guards the index stars - 1: three stars use entry 2, while zero would give
    // -1.
    if (stars >= 1 && stars <= 5) {
        ScreenArt::sound(kVerdicts[stars - 1]);
        if (GlobalVar::resultsType == 0) {
            captions[static_cast<std::size_t>(stars - 1)]->runAction(backOut(scaleTo(0.5, 0.7f)));
        }
    }
    playAgainButton->runAction(scaleTo(0.5, 1.0f));
    menuButton->runAction(scaleTo(0.5, 1.0f));
}

// A button is live only at its full size: not while growing in or bouncing.
bool SceneResult::live(const eng::Sprite::Ptr& button, eng::Vec2 p) {
    // The comparison is exact, so a button given a resting scale other than 1.0 would never
    // respond.
    return button->getBoundingBox().contains(p) && button->getScaleX() == 1.0f && button->getScaleY() == 1.0f;
}

bool SceneResult::onTouchBegan(const eng::Touch& touch) {
    const eng::Vec2 p = touch.getLocation();
    if (live(playAgainButton, p)) {
        pressButton(playAgainButton, GlobalVar::resultsGame);
    } else if (live(menuButton, p)) {
        pressButton(menuButton, 0);
    }
    return true;
}

void SceneResult::pressButton(const eng::Sprite::Ptr& button, int target) {
    // A second tap while the first bounce passes through full size leaves nothing more.
    if (!claimLeaving()) return;
    // Set after the claim, so a refused tap cannot redirect a departure already under way.
    closeTarget = target;
    press(button, [this] { afterClosing(); });
}

// Makes no claim and waits for no bounce. Pressed while a button is still bouncing, it turns the
// way to the menu.
void SceneResult::onBackKey() {
    playClick();
    closeTarget = 0;
    afterClosing();
}

void SceneResult::afterClosing() {
    // The back key and the end of a bounce can both arrive here; the later one stops at this test.
    if (hasLeft()) return;
    const GameTable::Row* game = GameTable::find(closeTarget);
    // Zero is settled first. For other numbers the row may be null, so it is tested before its
    // scene name is read.
    const char* target = closeTarget == 0 ? "SceneMenu" : game ? game->scene : "";
    leaveTo(
        target,
        [this] {
            // The way back to the menu skips the interstitial while the cross-promotion counter is odd.
            if (!(OrviAds::_crossInterstitialCounter % 2 == 1 && closeTarget == 0))
                OrviAds::showInterstitial(false);
            for (const char* name : kEffects) OrviAudio::unloadEffect(name, false);
            // Nothing of this screen runs on during the fade.
            GlobalVar::layerCleanup(shared_from_this());
        },
        fade(kLeaveFade));
}
