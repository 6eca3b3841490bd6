/*
 * Drives the fruit quiz along its two-minute clock and checks questions, answer lock, points,
 * countdown and ways out. A question starts locked, is spoken, and opens when the fruit's name
 * sounds 1.8 s later; an answer locks it again until the retry or the next question. Tests read
 * the answer from the scene and touch options through takes(), so each such call on an open quiz
 * really answers. Most checks sit 0.05 s either side of an expected moment. The closing tests put
 * answers and Home presses close to the tick at 121 s that ends the quiz.
 */
#include "games/SceneGameTepatCepat.h"

#include <set>

#include "GameTest.h"
#include "games/GameRules.h"

namespace kaltest {
namespace {

class SceneGameTepatCepatTest : public GameTest {
protected:
    // `keep` holds the scene alive, so `quiz` can still be asked after the change to the next
    // scene.
    SceneGameTepatCepat* openQuiz() {
        quiz = openWith<SceneGameTepatCepat>(&SceneGameTepatCepat::scene);
        keep = quiz ? quiz->shared_from_this() : nullptr;
        return quiz;
    }
    // The option showing the answer, and one that does not (1 to 3).
    int right() const {
        for (int k = 0; k < 3; ++k) {
            // An option's tag is the index of the fruit it shows, the same numbering as `answer`.
            // The result counts from 1; 0 means that no option shows the answer.
            if (quiz->optionSprites[static_cast<std::size_t>(k)]->getTag() == quiz->answer) return k + 1;
        }
        return 0;
    }
    // The next option round the circle: 1 gives 2, 2 gives 3, 3 gives 1.
    int wrong() const { return right() % 3 + 1; }
    // Whether the quiz takes a touch on option k.
    bool takes(int k) {
        eng::Touch t;
        t.location = quiz->optionPositions[static_cast<std::size_t>(k - 1)];
        // Calls the handler directly and returns whether it claimed the touch. On an open quiz
        // this also answers the question, so points and lock change with it.
        return quiz->onTouchBegan(t);
    }
    std::vector<int> tags() const {
        std::vector<int> out;
        for (const auto& o : quiz->optionSprites) out.push_back(o->getTag());
        return out;
    }

    SceneGameTepatCepat* quiz = nullptr;
    eng::Node::Ptr keep;
};

TEST_F(SceneGameTepatCepatTest, QuestionsAreThreeDistinctFruitsWithTheAnswerAmongThem) {
    ASSERT_NE(openQuiz(), nullptr);
    EXPECT_EQ(screenNames(), std::vector<std::string>{"SceneGameTepatCepat"});
    EXPECT_EQ(quiz->questionLabel->getString(), "Yang Manakah .....");
    std::set<int> answers;
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        eng::Random::seed(seed);
        for (int q = 0; q < 300; ++q) {
            // Asked directly, without waiting for speech or timers, which makes 900 questions
            // cheap.
            quiz->generateSoal();
            const auto t = tags();
            const std::set<int> distinct(t.begin(), t.end());
            ASSERT_EQ(distinct.size(), 3u);
            for (int tag : t) ASSERT_TRUE(tag >= 0 && tag < 9);
            ASSERT_EQ(distinct.count(quiz->answer), 1u);
            ASSERT_EQ(quiz->questionLabel->getString(),
                      std::string("Yang Manakah Gambar ") + SceneGameTepatCepat::kFruits[quiz->answer].name);
            answers.insert(quiz->answer);
        }
    }
    // Each of the nine fruits has to be the answer at least once over the 900 questions.
    EXPECT_EQ(answers.size(), 9u);
}

TEST_F(SceneGameTepatCepatTest, LockedUntilTheNameIsSpoken) {
    ASSERT_NE(openQuiz(), nullptr);
    until(2.05);
    ASSERT_EQ(soundTimes("sfx/general_yang_manakah_gambar").size(), 1u);
    EXPECT_NEAR(soundTimes("sfx/general_yang_manakah_gambar")[0], 2.0, kTolerance);
    // The question is spoken at 2.0 s and the name at 3.8 s; 3.75 and 3.85 s lie on either side of
    // the unlock.
    until(3.75);
    EXPECT_FALSE(takes(right()));
    until(3.85);
    const std::string name = SceneGameTepatCepat::kFruits[quiz->answer].sound;
    ASSERT_EQ(soundTimes(name).size(), 1u);
    EXPECT_NEAR(soundTimes(name)[0], 3.8, kTolerance);
    // The pictures popped in, one after another, to their fitted sizes.
    for (int k = 0; k < 3; ++k) {
        const auto& o = quiz->optionSprites[static_cast<std::size_t>(k)];
        EXPECT_FLOAT_EQ(o->getScale(), GameRules::fitScale(o->getContentSize().width));
    }
    // A touch between the pictures is taken and does nothing.
    eng::Touch between;
    between.location = {350, 479};
    EXPECT_TRUE(quiz->onTouchBegan(between));
    // Taking a touch is not answering: only a hit on an option locks the quiz.
    EXPECT_FALSE(quiz->locked);
    EXPECT_TRUE(takes(right()));
    EXPECT_TRUE(quiz->locked);
}

TEST_F(SceneGameTepatCepatTest, RightAndWrongAnswers) {
    ASSERT_NE(openQuiz(), nullptr);
    until(3.9);
    // Wrong at 0 points stays at 0; the question stays and opens again 0.6 s later.
    const auto before = tags();
    const int answer = quiz->answer;
    ASSERT_TRUE(takes(wrong()));
    // A wrong answer costs 2 points but the score does not go below 0.
    EXPECT_EQ(quiz->scoreLabel->getString(), "0000");
    EXPECT_EQ(soundTimes("sfx/wrong").size(), 1u);
    until(3.9 + 0.55);
    EXPECT_TRUE(quiz->locked);
    until(3.9 + 0.65);
    EXPECT_FALSE(quiz->locked);
    EXPECT_EQ(tags(), before);
    EXPECT_EQ(quiz->answer, answer);

    // Right: +10 and the next question 1.5 s later.
    const double rightAt = since();
    ASSERT_TRUE(takes(right()));
    EXPECT_EQ(quiz->points, 10);
    EXPECT_EQ(quiz->scoreLabel->getString(), "0010");
    until(rightAt + 1.55);
    const auto asked = soundTimes("sfx/general_yang_manakah_gambar");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_NEAR(asked[1], rightAt + 1.5, kTolerance);
    EXPECT_TRUE(quiz->locked);
    // The next question comes at 1.5 s and opens 1.8 s later, so at 3.3 s after the right answer.
    until(rightAt + 3.35);
    EXPECT_FALSE(quiz->locked);

    // Wrong at 10 points: 8.
    ASSERT_TRUE(takes(wrong()));
    EXPECT_EQ(quiz->scoreLabel->getString(), "0008");
}

TEST_F(SceneGameTepatCepatTest, CountdownLabelsNineTicksAndTheEnd) {
    ASSERT_NE(openQuiz(), nullptr);
    // The label drops by one at each full second: at 55.5 s, 120 - 55 = 65 is left, shown as
    // 01:05. It stays at 00:00 through the end.
    const struct {
        double at;
        const char* label;
    } rows[] = {{0.5, "02:00"},   {1.5, "01:59"},   {55.5, "01:05"},
                {111.5, "00:09"}, {120.5, "00:00"}, {121.2, "00:00"}};
    for (const auto& r : rows) {
        until(r.at);
        EXPECT_EQ(quiz->timerLabel->getString(), r.label) << r.at << " s";
    }
    const auto ticks = soundTimes("sfx/timetick");
    // Ticks sound at 112 to 120 s, as the label goes from 00:08 to 00:00.
    ASSERT_EQ(ticks.size(), 9u);
    for (std::size_t i = 0; i < ticks.size(); ++i)
        EXPECT_NEAR(ticks[i], 112.0 + static_cast<double>(i), kTolerance);
    EXPECT_TRUE(quiz->locked);
    // The tick at 121 s locks the quiz, stops the timer and hands over the results; the scene
    // changes half a second later.
    EXPECT_FALSE(quiz->isScheduled("updateTimer"));
    EXPECT_EQ(GlobalVar::resultsType, 1);
    EXPECT_EQ(GlobalVar::resultsGame, 1);
    EXPECT_EQ(GlobalVar::resultsScore, 0);
    EXPECT_EQ(GlobalVar::resultsStar, 0);
    until(121.45);
    EXPECT_TRUE(leaves().empty());
    until(121.55);
    EXPECT_EQ(leaves(), std::vector<std::string>{"SceneResult TileFade 0.50 BottomLeft"});
    EXPECT_NEAR(soundTimes("sfx/timering").at(0), 121.5, kTolerance);
}

TEST_F(SceneGameTepatCepatTest, NothingAnswersAfterTheEnd) {
    // Right answers whose next name (121.2 s) or next question (121.3 s)
    // would come after the end, and a wrong one whose unlock would (121.4 s).
    const struct {
        double at;
        bool right;
    } rows[] = {{117.9, true}, {119.8, true}, {120.8, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.right ? "right" : "wrong");
        restart();
        ASSERT_NE(openQuiz(), nullptr);
        until(3.9);
        // Right answers until just before the chosen moment.
        while (since() < r.at - 3.4) {
            ASSERT_TRUE(takes(right()));
            until(since() + 3.35);
        }
        until(r.at);
        ASSERT_FALSE(quiz->locked);
        ASSERT_TRUE(takes(r.right ? right() : wrong()));
        // Read after the answer, because a right one adds its 10 points at once and they belong to
        // the result.
        const int handed = quiz->points;
        // Forgets the names spoken so far; a fruit's name heard from here on would come after the
        // end.
        sound->clearCalls();
        until(121.45);
        EXPECT_TRUE(quiz->locked);
        EXPECT_FALSE(takes(right()));
        EXPECT_EQ(GlobalVar::resultsScore, handed);
        EXPECT_EQ(GlobalVar::resultsStar, GameRules::quizStars(handed));
        for (const auto& fruit : SceneGameTepatCepat::kFruits) EXPECT_TRUE(soundTimes(fruit.sound).empty());
        // The first row's next question, at 117.9 + 1.5 = 119.4 s, is still allowed; nothing may
        // be asked from 121 s on.
        for (double t : soundTimes("sfx/general_yang_manakah_gambar")) EXPECT_LT(t, 121.0);
        until(121.6);
        EXPECT_EQ(leaves(), std::vector<std::string>{"SceneResult TileFade 0.50 BottomLeft"});
    }
}

TEST_F(SceneGameTepatCepatTest, LeavesOnce) {
    // Home twice; the end tick during the bounce leaves the way to the menu.
    ASSERT_NE(openQuiz(), nullptr);
    until(120.8);
    press(quiz->homeButton);
    until(120.9);
    press(quiz->homeButton);
    until(123.0);
    EXPECT_EQ(soundTimes("sfx/touch").size(), 2u);
    EXPECT_EQ(leaves(), std::vector<std::string>{"SceneMenu Fade 1.00"});
    // The first press at 120.8 s plus the half-second bounce: the second press does not restart
    // it, and the tick at 121 s does not replace it.
    EXPECT_NEAR(changes.at(0).time - start, 121.3, kTolerance);

    // Home ending before the tick: the fade to the menu brings no results after it.
    restart();
    GlobalVar::resetForTests();
    ASSERT_NE(openQuiz(), nullptr);
    // This bounce ends at about 120.7 s, before the tick at 121 s, which would fall within the
    // fade.
    until(120.2);
    pressBack();
    until(123.0);
    EXPECT_EQ(leaves(), std::vector<std::string>{"SceneMenu Fade 1.00"});
    EXPECT_EQ(GlobalVar::resultsGame, 0);
}

}  // namespace
}  // namespace kaltest
