#include "scenes/ScenePersetujuan.h"

#include <array>
#include <string>
#include <vector>

#include "GrownUpsTest.h"
#include "engine/system/Random.h"

namespace kaltest {
namespace {

constexpr eng::Vec2 kUndo{870, 405};
constexpr eng::Vec2 kOpen{512, 225};
constexpr eng::Vec2 kClose{970, 714};

class ScenePersetujuanTest : public GrownUpsTest {
protected:
    // The gate with a known question, open for touches (the choices grown in).
    ScenePersetujuan* openGate(std::array<int, 3> question = {2, 5, 2}) {
        auto* gate = run<ScenePersetujuan>(&ScenePersetujuan::scene);
        gate->question = question;
        until(1.7);
        sound->clearCalls();
        start = now();
        return gate;
    }
    static eng::Vec2 choiceAt(int k) { return {232.0f + 140.0f * static_cast<float>(k - 1), 235}; }
    // A pick of object k, through its bounce.
    void pick(int k) {
        touch(choiceAt(k));
        advance(0.45);
    }
    void undo() {
        touch(kUndo);
        advance(0.45);
    }
    static bool shows(const eng::Sprite::Ptr& sprite, const std::string& path) {
        return sprite->getTexture() &&
               sprite->getTexture() == eng::TextureCache::getInstance().addImage(path);
    }
    static bool allChoicesAt(const ScenePersetujuan& gate, float scale) {
        for (const auto& c : gate.choices) {
            if (c->getScale() != scale) return false;
        }
        return true;
    }
};

TEST_F(ScenePersetujuanTest, QuestionComesFromTheSharedEngine) {
    const struct {
        unsigned seed;
        std::array<int, 3> question;
        const char* why;
    } rows[] = {
        {1, {3, 5, 4}, "three different"},
        {0, {5, 3, 4}, "the first drawn again: it was the second's"},
        {2, {3, 1, 1}, "the third repeats the second"},
        {6, {2, 5, 2}, "drawn again, and the third repeats the first"},
        {11, {4, 1, 1}, "drawn again, and the third repeats the second"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        fresh();
        eng::Random::seed(r.seed);
        auto* gate = run<ScenePersetujuan>(&ScenePersetujuan::scene);
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(gate->question, r.question);
        EXPECT_EQ(gate->answer, (std::array<int, 3>{-1, -1, -1}));
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_TRUE(shows(gate->words[i], "gfx/PersetujuanTeks" + std::to_string(r.question[i]) + ".png"))
                << i;
        }
    }
    // Over many openings the first two words never match.
    for (unsigned seed = 100; seed < 300; ++seed) {
        fresh();
        eng::Random::seed(seed);
        auto* gate = run<ScenePersetujuan>(&ScenePersetujuan::scene);
        ASSERT_NE(gate->question[0], gate->question[1]) << seed;
    }
}

TEST_F(ScenePersetujuanTest, AnswersOpenOnlyInTheQuestionsOrder) {
    // The question is (2, 5, 2): one object is picked twice. 0 in a row is undo.
    const struct {
        const char* name;
        std::vector<int> steps;
        int count;
        bool open;
        bool choicesLive;
    } rows[] = {
        {"the right order opens", {2, 5, 2}, 3, true, false},
        {"another order does not", {5, 2, 2}, 3, false, false},
        {"a wrong third pick freezes the choices", {2, 5, 3}, 3, false, false},
        {"undo after a wrong third pick frees them", {2, 5, 3, 0}, 2, false, true},
        {"and the right pick then opens", {2, 5, 3, 0, 2}, 3, true, false},
        {"undo after a right answer hides open", {2, 5, 2, 0}, 2, false, true},
        {"undo back to no pick", {2, 0}, 0, false, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        fresh();
        auto* gate = openGate();
        for (int step : r.steps) step == 0 ? undo() : pick(step);
        EXPECT_EQ(gate->count, r.count);
        EXPECT_EQ(gate->openButton->isVisible(), r.open);
        EXPECT_FLOAT_EQ(gate->openButton->getScale(), r.open ? 1.0f : 0.0f);
        EXPECT_TRUE(allChoicesAt(*gate, r.open ? 0.0f : 1.0f));
        EXPECT_EQ(gate->undoButton->isVisible(), r.count > 0);
        EXPECT_FLOAT_EQ(gate->undoButton->getScale(), r.count > 0 ? 0.8f : 0.0f);
        for (int i = 0; i < 3; ++i) {
            const auto& slot = gate->slots[static_cast<std::size_t>(i)];
            EXPECT_EQ(slot->isVisible() && slot->getTexture() != nullptr, i < r.count) << i;
        }
        EXPECT_EQ(clicks(), static_cast<int>(r.steps.size()));

        // A further tap on a choice picks only while they are live.
        pick(1);
        EXPECT_EQ(gate->count, r.choicesLive ? r.count + 1 : r.count);
        EXPECT_TRUE(leaves().empty());
    }
}

TEST_F(ScenePersetujuanTest, APickShowsItsPictureInTheNextSlot) {
    auto* gate = openGate();
    pick(2);
    pick(5);
    EXPECT_EQ(gate->answer, (std::array<int, 3>{2, 5, -1}));
    EXPECT_EQ(gate->chosen, 5);
    EXPECT_TRUE(shows(gate->slots[1], "gfx/PersetujuanObject5.png"));
    EXPECT_EQ(gate->slots[1]->getPosition(), (eng::Vec2{512, 405}));
    // The click comes after the choice's 0.4 s bounce.
    touch(choiceAt(4));
    advance(0.38);
    EXPECT_EQ(clicks(), 2);
    advance(0.05);
    EXPECT_EQ(clicks(), 3);
}

TEST_F(ScenePersetujuanTest, HiddenAndShrunkButtonsTakeNoTouch) {
    auto* gate = openGate();
    // A node at scale 0 has an empty box, whatever the edge rule.
    EXPECT_TRUE(gate->undoButton->getBoundingBox().empty());
    EXPECT_TRUE(gate->openButton->getBoundingBox().empty());
    EXPECT_FALSE(gate->openButton->getBoundingBox().contains(kOpen));

    // Nothing picked, a tap where the undo button hides: nothing at all.
    touch(kUndo);
    advance(1.0);
    EXPECT_EQ(gate->count, 0);
    EXPECT_EQ(clicks(), 0);
    EXPECT_FALSE(gate->undoButton->isVisible());
    EXPECT_FALSE(gate->locked);

    // A tap where the open button hides may pick choice 3, but never opens.
    touch(kOpen);
    advance(1.0);
    EXPECT_LE(gate->count, 1);
    EXPECT_FALSE(gate->openButton->isVisible());
    EXPECT_TRUE(leaves().empty());

    // Hidden is enough here, even at full size.
    fresh();
    gate = openGate({3, 1, 1});
    gate->openButton->setScale(1.0f);
    touch(kOpen);
    frame();
    EXPECT_EQ(gate->openButton->getNumberOfRunningActions(), 0);
    EXPECT_FALSE(gate->locked);
    advance(1.5);
    EXPECT_TRUE(leaves().empty());
}

TEST_F(ScenePersetujuanTest, OpenChecksThePicksAgainBeforeLeaving) {
    auto* gate = openGate({2, 5, 2});
    pick(2);
    pick(5);
    pick(1);
    // The button shown against a wrong answer: its press must not open the panel.
    gate->openButton->setVisible(true);
    gate->openButton->setScale(1.0f);
    touch(kOpen);
    advance(1.0);
    EXPECT_TRUE(leaves().empty());
    EXPECT_FALSE(gate->locked);
    // The gate is still usable: close leads back to the menu.
    advance(0.1);
    touch(kClose);
    advance(0.45);
    EXPECT_EQ(leaves(), std::vector<std::string>{"SceneMenu Fade 0.50"});
}

TEST_F(ScenePersetujuanTest, UndoWithNothingPickedDoesNothing) {
    auto* gate = openGate();
    gate->ButtonUndoCallback();
    EXPECT_EQ(gate->count, 0);
    EXPECT_EQ(gate->answer, (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(clicks(), 0);
}

TEST_F(ScenePersetujuanTest, EverythingWaitsForTheOpening) {
    auto* gate = run<ScenePersetujuan>(&ScenePersetujuan::scene);
    EXPECT_TRUE(gate->locked);
    until(0.65);
    EXPECT_GT(gate->choices[0]->getScale(), 0.2f);  // already growing
    touch(choiceAt(1));
    pressBack();
    until(1.5);
    EXPECT_EQ(gate->count, 0);
    EXPECT_EQ(clicks(), 0);
    EXPECT_TRUE(leaves().empty());
    EXPECT_FALSE(gate->locked);
    // The pops: choices from 0.5 s, close at 1.0 s, words at 1.2, 1.4, 1.6 s; the title drops 140.
    until(2.2);
    for (const auto& c : gate->choices) EXPECT_FLOAT_EQ(c->getScale(), 1.0f);
    for (const auto& w : gate->words) EXPECT_FLOAT_EQ(w->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(gate->closeButton->getScale(), 1.0f);
    EXPECT_NEAR(gate->title->getPosition().y, 655.0f, 1e-3);
    // The main theme started with the gate and is never stopped by it.
    EXPECT_EQ(sound->callsNamed("playBackgroundMusic").size(), 1u);
}

TEST_F(ScenePersetujuanTest, ClosesAndOpensOnceThroughAHalfSecondFade) {
    enum Press { Back, Close, Open };
    const struct {
        const char* name;
        std::vector<Press> presses;
        const char* target;
    } rows[] = {
        {"back", {Back}, "SceneMenu"},
        {"close", {Close}, "SceneMenu"},
        {"open", {Open}, "SceneSetting"},
        {"back twice", {Back, Back}, "SceneMenu"},
        {"close twice", {Close, Close}, "SceneMenu"},
        {"back then close", {Back, Close}, "SceneMenu"},
        {"back then open", {Back, Open}, "SceneMenu"},
        {"close then back", {Close, Back}, "SceneMenu"},
        {"open then back", {Open, Back}, "SceneSetting"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        fresh();
        auto* gate = openGate({2, 5, 2});
        pick(2);
        pick(5);
        pick(2);
        sound->clearCalls();
        start = now();
        for (Press p : r.presses) {
            if (p == Back) pressBack();
            if (p == Close) touch(kClose);
            if (p == Open) touch(kOpen);
            advance(0.1);
        }
        until(0.38);
        EXPECT_TRUE(leaves().empty());
        until(0.42);
        EXPECT_EQ(leaves(), std::vector<std::string>{std::string(r.target) + " Fade 0.50"});
        EXPECT_EQ(clicks(), 1);
        until(2.0);
        EXPECT_EQ(leaves().size(), 1u);
        EXPECT_EQ(clicks(), 1);
        // The music goes on into the next scene.
        EXPECT_TRUE(sound->callsNamed("stopBackgroundMusic").empty());
        (void)gate;
    }
}

}  // namespace
}  // namespace kaltest
