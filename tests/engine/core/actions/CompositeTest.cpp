/*
 * Runs the action tree (sequence, spawn, repeat, forever, easing) and checks when its steps happen
 * and where the node ends up. Tests on the fixtures put actions on scene nodes and let simulated
 * frames drive them, while the SequenceStep and RepeatStep tests call start() and then step() on
 * an action directly. There step() takes elapsed seconds and returns the part the action did not
 * use, and the composites pass this rest to their next child or round. The second fixture also
 * collects log lines, to tell an accepted run from a refused one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionTestSupport.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/actions/Actions.h"

namespace kaltest {
namespace {

using namespace eng;
using namespace eng::act;

class Composite : public ActionSceneTest {
protected:
    // A call that notes the frame (1-based) it ran in.
    ActionPtr mark(std::vector<int>& into) {
        return call([this, &into] { into.push_back(frame_ + 1); });
    }
    // The counter goes up after the step, so during a step frame_ is still the number of finished
    // frames and mark() adds 1 to name the current one.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            Director::getInstance().step(kFrame);
            ++frame_;
        }
    }
    int frame_ = 0;
};

TEST_F(Composite, LeftoverTimeIsCarriedSoTheTimelineEndsOnTime) {
    std::vector<int> calls;
    double endedAt = -1;
    // Each delay is a whole number of frames (6.6 s is 396), so every call falls on a frame edge,
    // where dropping the small rest of a delay could push the later calls one frame on.
    node->runAction(
        seq({delay(0.5), mark(calls), delay(6.5), mark(calls), delay(6.6), mark(calls), delay(3.4),
             mark(calls), delay(7.0), call([&] { endedAt = Clock::getInstance().now(); }), mark(calls)}));
    // 1500 frames are 25 s, one second past the end, so a sequence that finished must be gone from
    // the node.
    frames(1500);
    // 0.5, 7.0, 13.6, 17.0 and 24.0 s at 60 frames a second
    EXPECT_EQ(calls, (std::vector<int>{30, 420, 816, 1020, 1440}));
    EXPECT_NEAR(endedAt, 24.0, 1e-9);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST(SequenceStep, SeveralBoundariesInOneStepRunInOrder) {
    auto sprite = Sprite::createEmpty();
    std::string order;
    auto note = [&](char c) { return call([&order, c] { order += c; }); };
    ActionPtr s = seq({note('a'), delay(0.1), note('b'), delay(0.1), note('c'), delay(0), note('d'),
                       moveBy(1, {60, 0}), note('e')});
    s->start(sprite.get());
    // 0.25 s passes both 0.1 s delays and the zero delay and leaves 0.05 s for the move: 60 * 0.05
    // = 3. The return value is 0 because the running move used up the whole step.
    EXPECT_EQ(s->step(0.25), 0);
    EXPECT_EQ(order, "abcd");
    EXPECT_NEAR(sprite->getPosition().x, 3, 1e-4);  // the move got the 0.05 s left over
    // The move still needs 0.95 s of this 1.0 s; 'e' takes no time, so 0.05 s comes back to the
    // caller.
    EXPECT_NEAR(s->step(1.0), 0.05, 1e-9);
    EXPECT_EQ(order, "abcde");
    EXPECT_EQ(sprite->getPosition().x, 60);
}

TEST(SequenceStep, SpawnHandsOnWhatItsLongestMemberLeft) {
    auto sprite = Sprite::createEmpty();
    int called = 0;
    // The members end at 0.3, 0.5 and 0 s. Only the rest of the longest counts: 0.6 - 0.5 leaves
    // 0.1 s, the delay takes 0.05 and 0.05 is returned. Passing on the rest of a shorter member
    // would make the timeline end early.
    ActionPtr s = seq({spawn({delay(0.3), moveBy(0.5, {10, 0}), call([&] { ++called; })}), delay(0.05),
                       call([&] { ++called; })});
    EXPECT_DOUBLE_EQ(s->duration(), 0.55);
    s->start(sprite.get());
    EXPECT_NEAR(s->step(0.6), 0.05, 1e-9);
    EXPECT_EQ(called, 2);
    EXPECT_EQ(sprite->getPosition().x, 10);
}

TEST(RepeatStep, InstantStepsRunOncePerRoundAndTimeCarriesAcrossRounds) {
    auto sprite = Sprite::createEmpty();
    std::vector<int> rounds;
    int done = 0;
    int step = 0;
    ActionPtr s = seq(
        {repeat(seq({call([&] { rounds.push_back(step); }), delay(0.25)}), 3), call([&] { done = step; })});
    s->start(sprite.get());
    double rest = 0;
    // The lambdas read step by reference, so they note the number of the step they run in. Three
    // rounds last 0.75 s, which ends inside step 8 (0.7 to 0.8 s) with 0.05 s over; the limit of
    // 20 ends the loop if the action never finishes.
    for (step = 1; step <= 20 && !s->isDone(); ++step) rest = s->step(0.1);
    // Rounds start at 0, 0.25 and 0.5 s: in the steps covering (0, 0.1], (0.2, 0.3] and (0.4, 0.5].
    EXPECT_EQ(rounds, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(done, 8);
    EXPECT_NEAR(rest, 0.05, 1e-9);

    int instant = 0;
    // A counted repeat of an instant action does all its rounds in one step and uses no time, so
    // the full 0.1 comes back.
    ActionPtr burst = repeat(call([&] { ++instant; }), 4);
    burst->start(sprite.get());
    EXPECT_EQ(burst->step(0.1), 0.1);
    EXPECT_EQ(instant, 4);
}

// An endless loop whose round takes no time would never return from a step if it went on while
// time was left, so it stops after one round and waits for the next frame.
TEST_F(Composite, ForeverOverNoTimeRunsOneRoundAFrame) {
    int count = 0;
    node->runAction(forever(call([&] { ++count; })));
    frames(5);
    EXPECT_EQ(count, 5);

    std::vector<int> rounds;
    node->stopAllActions();
    node->runAction(forever(seq({mark(rounds), delay(0.25)})));
    // mark() reads frame_ when it is called, so the reset makes the new run count from frame 1.
    frame_ = 0;
    // Frame 15 ends the 0.25 s delay and already makes the first call of the next round, so no
    // frame is lost between rounds.
    frames(31);
    // Rounds at 0 (first frame), 0.25, 0.5 s: frame 1, 15, 30.
    EXPECT_EQ(rounds, (std::vector<int>{1, 15, 30}));
}

TEST_F(Composite, StopAllFromACallbackEndsEveryActionOfTheNode) {
    std::vector<std::string> seen;
    auto stopAll = [&] {
        seen.push_back("stop");
        node->stopAllActions();
        seen.push_back("after stop, same callback");
    };
    // Both calls after the delay fall due at 0.1 s. The stop comes from inside the sequence being
    // stepped: the callback still runs to its end, but no later step may start.
    node->runAction(seq({delay(0.1), call([&] { seen.push_back("before"); }), call(stopAll),
                         call([&] { seen.push_back("later step"); }), moveBy(1, {10, 0})}));
    node->runAction(forever(seq({delay(0.05), rotateBy(0.1, 10)})));
    node->runAction(
        repeat(spawn({moveBy(0.5, {0, 10}), seq({delay(1), call([&] { seen.push_back("x"); })})}), 3));
    advance(0.1);
    EXPECT_EQ(seen, (std::vector<std::string>{"before", "stop", "after stop, same callback"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    const Vec2 pos = node->getPosition();
    const float rot = node->getRotation();
    // Three seconds would cover the move, many turns and the "x" call at 1 s, so an action that
    // survived the stop would show in one of the checks.
    advance(3);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(node->getPosition(), pos);
    EXPECT_EQ(node->getRotation(), rot);
}

TEST_F(Composite, StopInsideNestedCompositesStopsAtOnce) {
    int after = 0;
    auto stopAll = [this] { node->stopAllActions(); };
    // The stop comes three levels deep. The spawn must skip its second member, the sequence its
    // next step and the repeat its other rounds; each of these would raise after.
    node->runAction(repeat(seq({spawn({call(stopAll), call([&] { ++after; })}), call([&] { ++after; })}), 3));
    node->runAction(sineInOut(moveBy(1, {100, 0})));
    int rounds = 0;
    auto other = Sprite::createEmpty();
    scene->addChild(other);
    // Here the instant rounds would all run within one step, so the repeat has to notice the stop
    // between rounds: 1 call, not 3.
    other->runAction(repeat(call([&] {
                                ++rounds;
                                other->stopAllActions();
                            }),
                            3));
    advance(2);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(rounds, 1);
    // Exactly 0 means that the move, added second, did not get even one step in the frame of the
    // stop.
    EXPECT_EQ(node->getPosition().x, 0);
}

TEST_F(Composite, StoppingAFinishedActionIsHarmlessAndARunRestartsFromTheTop) {
    int calls = 0;
    ActionPtr s = seq({moveBy(0.5, {10, 0}), call([&] { ++calls; })});
    node->runAction(s);
    advance(1);
    ASSERT_TRUE(s->isDone());
    // Both stops hit an action that is already done. The second run must start over with fresh
    // state: the call comes again, and the relative move adds 10 to the 10 already reached.
    node->stopAction(s);
    s->stop();
    node->runAction(s);
    advance(1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(node->getPosition().x, 20);
}

TEST_F(Composite, RelativeActionsOnOneNodeAddUp) {
    node->setPosition(100, 200);
    node->setRotation(5);
    // Each action must add its own change to what the node has now. If it set start plus offset
    // instead, the last one stepped would wipe out the others.
    node->runAction(moveBy(1, {30, -12}));
    node->runAction(moveBy(1, {30, -12}));
    node->runAction(jumpBy(1, {40, 0}, 20, 2));
    node->runAction(jumpBy(1, {40, 0}, 20, 2));
    node->runAction(rotateBy(1, 90));
    node->runAction(rotateBy(1, 90));
    // Two jumps in 1 s make arcs of 0.5 s with their tops at 0.25 s. There y is 200 - 6 from the
    // moves plus 2 * 20 from the jumps.
    advance(0.25);  // top of the first arcs, a quarter of the moves
    EXPECT_NEAR(node->getPosition().x, 100 + 15 + 20, 1e-3);
    EXPECT_NEAR(node->getPosition().y, 200 - 6 + 40, 1e-3);
    EXPECT_NEAR(node->getRotation(), 5 + 45, 1e-3);
    advance(1);
    EXPECT_NEAR(node->getPosition().x, 100 + 60 + 80, 1e-3);
    EXPECT_NEAR(node->getPosition().y, 200 - 24, 1e-3);
    EXPECT_NEAR(node->getRotation(), 5 + 180, 1e-3);
}

TEST_F(Composite, RoundTripOfRelativeStepsEndsExactlyAtRest) {
    const Vec2 rest{123.25f, 456.5f};
    node->setPosition(rest);
    node->setRotation(12.5f);
    // The offsets cancel out: x 15 - 5 - 10, y -7.5 + 2.5 + 5, rotation 33 - 33. The checks at the
    // end are exact, so rounding errors of single frames must not add up in the node.
    node->runAction(seq({moveBy(0.3, {15, -7.5f}), jumpBy(0.5, {-5, 2.5f}, 30, 3),
                         bounceOut(moveBy(0.2, {-10, 5})), rotateBy(0.4, 33), backOut(rotateBy(0.4, -33))}));
    // The moves end at 1.0 s, so at 1.2 s the first turn is half done and the rotation is near 29,
    // which shows that the later return to 12.5 is a real one.
    advance(1.2);
    EXPECT_NE(node->getRotation(), 12.5f);
    advance(1);
    EXPECT_EQ(node->getPosition(), rest);
    EXPECT_EQ(node->getRotation(), 12.5f);
}

}  // namespace
}  // namespace kaltest

namespace kaltest {
namespace {

using namespace eng;
using namespace eng::act;

class SharedAnimation : public ActionSceneTest {
protected:
    void SetUp() override {
        ActionSceneTest::SetUp();
        // The sink holds this, so TearDown has to remove it before the fixture is destroyed.
        Log::setSink([this](LogPriority, const std::string& tag, const std::string& msg) {
            logLines.push_back(tag + ": " + msg);
        });
    }
    void TearDown() override {
        Log::setSink({});
        ActionSceneTest::TearDown();
    }
    // Cuts cell i out of a row of 38 x 48 cells; the name "f0" or "f1" is what the tests compare.
    static SpriteFrame frame(const TexturePtr& tex, int i) {
        return {tex, {static_cast<float>(i) * 38, 0, 38, 48}, "f" + std::to_string(i)};
    }
    std::vector<std::string> logLines;
};

TEST_F(SharedAnimation, EveryBirdFlapsAtItsOwnPace) {
    auto sheet = std::make_shared<Texture>(76, 48, std::vector<std::uint8_t>(76 * 48 * 4));
    const Animation p({frame(sheet, 1), frame(sheet, 0)}, 0.15);
    const Animation q({frame(sheet, 0), frame(sheet, 1)}, 0.15);
    std::vector<Sprite::Ptr> birds;
    for (int i = 0; i < 4; ++i) {
        auto bird = Sprite::createWithSpriteFrame(frame(sheet, i % 2));
        scene->addChild(bird);
        // Birds share the Animation data, but each animate() call makes an action of its own with
        // its own elapsed time.
        bird->runAction(forever(animate(i % 2 == 0 ? p : q)));
        birds.push_back(bird);
    }
    // A bird added later starts its own copy from the first frame.
    frames(5);
    auto late = Sprite::createWithSpriteFrame(frame(sheet, 0));
    scene->addChild(late);
    late->runAction(forever(animate(p)));
    // 0.15 s is 9 frames: P shows f1 in frames 1-8 of its run, f0 from frame 9, f1 again from 18.
    auto shownByP = [](int frame) { return (frame / 9) % 2 == 0 ? "f1" : "f0"; };
    // The late bird is 5 frames behind: at total 12 the P birds are in their second picture (12 /
    // 9 = 1), while it is at frame 7 and still shows f1.
    for (int total = 6; total <= 40; ++total) {
        frames(1);
        SCOPED_TRACE(testing::Message() << "frame " << total);
        const std::string onP = shownByP(total);
        EXPECT_EQ(birds[0]->getFrameName(), onP);
        EXPECT_EQ(birds[2]->getFrameName(), onP);
        EXPECT_EQ(birds[1]->getFrameName(), onP == "f1" ? "f0" : "f1") << "Q runs opposite";
        EXPECT_EQ(birds[3]->getFrameName(), birds[1]->getFrameName());
        EXPECT_EQ(late->getFrameName(), shownByP(total - 5));
    }
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SharedAnimation, OneActionOnASecondNodeIsRefused) {
    auto sheet = std::make_shared<Texture>(76, 48, std::vector<std::uint8_t>(76 * 48 * 4));
    auto other = Sprite::createEmpty();
    scene->addChild(other);
    // The act:: prefix picks the action factory; the plain frames(5) in the test above steps the
    // scene.
    ActionPtr shared = forever(act::frames({frame(sheet, 0), frame(sheet, 1)}, 0.15));
    node->runAction(shared);
    other->runAction(shared);
    EXPECT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines.front().find("refused"), std::string::npos);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0);
    // One frame past the first change. Had both nodes stepped the action, it would have run about
    // 0.33 s and be back at f0.
    advance(0.15 + 1.0 / 60);
    EXPECT_EQ(node->getFrameName(), "f1") << "the first keeps its pace";
    EXPECT_TRUE(other->getFrameName().empty());
    // Once stopped on the first, the same object may run elsewhere.
    node->stopAction(shared);
    other->runAction(shared);
    EXPECT_EQ(other->getNumberOfRunningActions(), 1);
    EXPECT_EQ(logLines.size(), 1u);
}

}  // namespace
}  // namespace kaltest
