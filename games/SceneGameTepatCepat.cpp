/*
 * Runs a timed quiz as a chain of rounds. playOpening starts a one-second countdown and, two
 * seconds later, the first generateSoal, which deals three fruits and schedules sObject to open
 * input. A touch then goes to showBenar, which queues the next generateSoal, or to showSalah,
 * which leaves the same question standing. The flag locked shuts touches between these steps.
 * gameOver, set by updateTimer, is final: round callbacks still pending at that moment check it
 * and do nothing.
 */
#include "games/SceneGameTepatCepat.h"

#include <algorithm>
#include <string>

#include "engine/core/actions/Actions.h"
#include "engine/media/SpriteLoader.h"
#include "frame/ScreenArt.h"
#include "games/GameRules.h"
#include "services/GlobalVar.h"
#include "services/OrviAudio.h"

namespace {
constexpr int kSeconds = 120;
constexpr double kResultsTiles = 0.5;
constexpr float kNameDelay = 1.8f;
}  // namespace

SceneGameTepatCepat::~SceneGameTepatCepat() = default;

eng::Scene::Ptr SceneGameTepatCepat::scene() { return makeScene<SceneGameTepatCepat>(); }

bool SceneGameTepatCepat::init() {
    if (!Screen::init()) return false;
    optionPositions = {{{184, 479}, {512, 479}, {840, 479}}};
    fruitCount = static_cast<int>(std::size(kFruits));
    makeFrame("02:00");

    background = ScreenArt::image(kBackground);
    background->setPosition(512, 384);
    addChild(background, 0);
    for (std::size_t k = 0; k < baskets.size(); ++k) {
        baskets[k] = ScreenArt::image(kBasket);
        baskets[k]->setPosition(optionPositions[k]);
        addChild(baskets[k], 0);
    }
    // These first pictures only fill the sprites; at scale 0 they stay unseen until generateSoal
    // loads the drawn fruits into them.
    for (std::size_t k = 0; k < optionSprites.size(); ++k) {
        optionSprites[k] = ScreenArt::picture(kFruits[k].picture);
        optionSprites[k]->setPosition(optionPositions[k]);
        optionSprites[k]->setScale(0);
        addChild(optionSprites[k], 0);
    }
    questionPanel = ScreenArt::image(kQuestionPanel);
    questionPanel->setPosition(512, 240);
    addChild(questionPanel, 0);
    addChild(panelScore, 0);
    addChild(panelTimer, 0);
    addChild(buttonMenu, 1);
    panelTimer->addChild(timerLabel, 0);
    panelScore->addChild(scoreLabel, 0);
    questionLabel = ScreenArt::label("Yang Manakah .....", 30, {800, 96}, eng::TextHAlignment::Center);
    questionLabel->setPosition(512, 240);
    addChild(questionLabel, 0);

    listenForTouches();
    listenForKeys();
    locked = false;
    closeTarget = kToMenu;
    playOpening();
    return true;
}

void SceneGameTepatCepat::playOpening() {
    if (OrviAudio::isMusicEnabled()) OrviAudio::playBackgroundMusic(kMusic, true);
    ScreenArt::sound(kTitleSound);
    // Stays shut until the first sObject: 2.0 s to the first question plus 1.8 s until the fruit
    // is named, 3.8 s in all.
    locked = true;
    points = 0;
    secondsLeft = kSeconds;
    // updateTimer unschedules itself by this same key. The countdown starts at once, so the wait
    // for the first question is part of the playing time.
    schedule(
        "updateTimer", [this](float dt) { updateTimer(dt); }, 1.0f);
    using namespace eng::act;
    runAction(seq({delay(2.0), call([this] { generateSoal(); })}));
}

float SceneGameTepatCepat::fit(int option) const {
    return GameRules::fitScale(optionSprites[static_cast<std::size_t>(option)]->getContentSize().width);
}

// Needs at least three fruits, or the redraw loops would never end. Example: a = 4 and b = 4 makes
// b draw again, say 7; c must then avoid both 4 and 7. With pick = 1 the answer is 7, in the
// middle basket.
void SceneGameTepatCepat::generateSoal() {
    // A question still pending from the last right answer stays unasked.
    if (gameOver) return;
    const int last = fruitCount - 1;
    const int a = GlobalVar::getRandom(0, last);
    int b = GlobalVar::getRandom(0, last);
    int c = GlobalVar::getRandom(0, last);
    while (b == a) b = GlobalVar::getRandom(0, last);
    while (c == b || c == a) c = GlobalVar::getRandom(0, last);
    const int pick = GlobalVar::getRandom(0, 2);
    answer = pick == 0 ? a : pick == 1 ? b : c;
    ScreenArt::sound(kQuestionSound);
    // The last option starts growing at 0.6 s and takes 0.5 s, so all three are at full size by
    // 1.1 s, before touches open at 1.8 s.
    scheduleOnce(
        "sObject", [this](float dt) { sObject(dt); }, kNameDelay);

    const int fruits[3] = {a, b, c};
    using namespace eng::act;
    for (int k = 0; k < 3; ++k) {
        const auto& option = optionSprites[static_cast<std::size_t>(k)];
        option->setScale(0);
        // The picture is loaded before fit(k) is asked, because the scale comes from the width of
        // the picture now in the sprite.
        eng::SpriteLoader::initWithFile(*option, kFruits[fruits[k]].picture);
        option->setTag(fruits[k]);
        option->runAction(seq({delay(0.2 * (k + 1)), backOut(scaleTo(0.5, fit(k)))}));
    }
    questionLabel->setString(std::string("Yang Manakah Gambar ") + kFruits[answer].name);
}

void SceneGameTepatCepat::sObject(float) {
    if (gameOver) return;
    locked = false;
    ScreenArt::sound(kFruits[answer].sound);
}

// A touch beside the three options is still taken but changes nothing. The loop stops at the first
// option hit, so one touch is judged once.
bool SceneGameTepatCepat::onTouchBegan(const eng::Touch& touch) {
    if (locked || gameOver) return false;
    const eng::Vec2 p = touch.getLocation();
    for (int k = 0; k < 3; ++k) {
        const auto& option = optionSprites[static_cast<std::size_t>(k)];
        if (!option->getBoundingBox().contains(p)) continue;
        if (option->getTag() == answer) {
            showBenar(k + 1);
        } else {
            showSalah(k + 1);
        }
        break;
    }
    return true;
}

// Does not unlock by itself: the next sObject does, 1.5 + 1.8 = 3.3 s after the right touch.
void SceneGameTepatCepat::showBenar(int k) {
    locked = true;
    // The draw from 1 to 4 becomes an index from 0 to 3.
    ScreenArt::sound(kRightSounds[GlobalVar::getRandom(1, 4) - 1]);
    using namespace eng::act;
    for (int i = 0; i < 3; ++i) {
        const auto& option = optionSprites[static_cast<std::size_t>(i)];
        if (i == k - 1) {
            option->runAction(seq({scaleTo(0.2, 1.2f), scaleTo(0.3, fit(i))}));
        } else {
            option->runAction(backIn(scaleTo(0.5, 0.0f)));
        }
    }
    runAction(seq({delay(1.5), call([this] { generateSoal(); })}));
    setScore(points + 10);
}

void SceneGameTepatCepat::showSalah(int k) {
    locked = true;
    using namespace eng::act;
    runAction(seq({delay(0.6), call([this] { unfreeze(); })}));
    ScreenArt::sound(kWrongSound);
    for (int i = 0; i < 3; ++i) {
        const auto& option = optionSprites[static_cast<std::size_t>(i)];
        // Both steps together take 0.5 s, so every option is back at its fitted size when unfreeze
        // opens touches at 0.6 s.
        option->runAction(seq({scaleTo(0.2, i == k - 1 ? 1.2f : 0.0f), scaleTo(0.3, fit(i))}));
    }
    // The total stops at zero: 10 becomes 8, but 0 stays 0.
    setScore(std::max(points - 2, 0));
}

void SceneGameTepatCepat::setScore(int value) {
    points = value;
    scoreLabel->setString(GameRules::scoreText(points));
}

void SceneGameTepatCepat::unfreeze() {
    if (!gameOver) locked = false;
}

// Counts calls and ignores the time passed in. From 120, s is 119 on the first call, 0 on the
// 120th and -1 on the 121st, which ends the game. The tick sounds for s from 8 down to 0.
void SceneGameTepatCepat::updateTimer(float) {
    const int s = secondsLeft - 1;
    if (s >= 0 && s <= 8) ScreenArt::sound(kTickSound);
    secondsLeft = s;
    if (s < 0) {
        secondsLeft = 0;
        locked = true;
        gameOver = true;
        unschedule("updateTimer");
        // Handed over before the leaving test, so this happens even when the player is already on
        // the way to the menu.
        handOver(GameTable::kQuiz, points, GameRules::quizStars(points));
        // A Home press already bouncing keeps its way to the menu.
        if (!leaving()) {
            closeTarget = kToResults;
            using namespace eng::act;
            runAction(seq({delay(0.5), call([this] { afterClosing(); })}));
        }
    }
    timerLabel->setString(GameRules::clockText(s));
}

void SceneGameTepatCepat::afterClosing() { closeGame(kResultsTiles, eng::TransitionCorner::BottomLeft); }
