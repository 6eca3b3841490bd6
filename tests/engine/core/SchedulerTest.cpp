/*
 * Checks node timers against the stepped clock: when they fire, how often, and what ends them. The
 * fixture puts a node under a running scene, tests schedule callbacks on it by key, and advancing
 * frames makes the deadlines fall due. Callbacks count their calls or note now(), and these
 * records are compared after the frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/actions/Actions.h"
#include "support/EngineTest.h"

namespace kaltest {

namespace {

using eng::Node;

class SchedulerTest : public kaltest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = eng::Scene::create();
        director().runWithScene(scene);
        node = Node::create<Node>();
        scene->addChild(node);
    }
    eng::Scene::Ptr scene;
    Node::Ptr node;
};

TEST_F(SchedulerTest, PeriodicTimerDoesNotDrift) {
    std::vector<double> calls;
    node->schedule(
        "tick", [&](float) { calls.push_back(now()); }, 1.0f);
    advance(121.0);
    // One call for each second up to 121. An error added at each firing would pile up and push the
    // last call out of the tight tolerance.
    ASSERT_EQ(calls.size(), 121u);
    EXPECT_NEAR(calls.front(), 1.0, 1e-6);
    EXPECT_NEAR(calls.back(), 121.0, 1e-6);
}

TEST_F(SchedulerTest, LongFrameGetsEveryDeadline) {
    int calls = 0;
    node->schedule(
        "tick", [&](float) { ++calls; }, 0.25f);
    // A single step of 1.0 s covers the deadlines 0.25, 0.5, 0.75 and 1.0, so four calls come from
    // one frame.
    frame(1.0);
    EXPECT_EQ(calls, 4);
}

TEST_F(SchedulerTest, OneShotRunsOnceAfterItsDelay) {
    std::vector<double> calls;
    float received = -1;
    node->scheduleOnce(
        "later",
        [&](float dt) {
            calls.push_back(now());
            received = dt;
        },
        1.8f);
    advance(5.0);
    ASSERT_EQ(calls.size(), 1u);
    // A deadline is noticed when a frame reaches it, hence the tolerance of one frame.
    EXPECT_NEAR(calls[0], 1.8, kFrame);
    EXPECT_FLOAT_EQ(received, static_cast<float>(kFrame)) << "the frame's step, not the delay";
    EXPECT_FALSE(node->isScheduled("later"));
}

// A delay scheduled from inside a frame (an action's call, a host task)
// counts from that frame's time, not from the one before.
TEST_F(SchedulerTest, OneShotFromInsideAFrameCountsItsWholeDelay) {
    double scheduledAt = -1, ranAt = -1;
    node->runAction(eng::act::seq({eng::act::delay(0.5), eng::act::call([&] {
                                       scheduledAt = now();
                                       node->scheduleOnce(
                                           "later", [&](float) { ranAt = now(); }, 1.8f);
                                   })}));
    bool posted = false;
    double postedRanAt = -1;
    director().getTaskQueue().post([&] {
        posted = true;
        node->scheduleOnce(
            "fromTask", [&](float) { postedRanAt = now(); }, 0.5f);
    });
    advance(3.0);
    ASSERT_GT(scheduledAt, 0);
    EXPECT_NEAR(ranAt - scheduledAt, 1.8, 1e-6);
    ASSERT_TRUE(posted);
    // The task runs in the first frame, when the clock reads 1/60, and the 0.5 s delay counts from
    // there.
    EXPECT_NEAR(postedRanAt, 1.0 / 60 + 0.5, 1e-6);
}

TEST_F(SchedulerTest, CancelByKeyFromInsideAndAll) {
    int a = 0, b = 0;
    node->schedule(
        "a",
        [&](float) {
            // Cancels its own timer from within the callback on the third call, at 1.5 s, while b
            // goes on to six calls by 3.0 s.
            if (++a == 3) node->unschedule("a");
        },
        0.5f);
    node->schedule(
        "b", [&](float) { ++b; }, 0.5f);
    advance(3.0);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 6);
    node->unscheduleAllCallbacks();
    advance(1.0);
    EXPECT_EQ(b, 6);
}

TEST_F(SchedulerTest, RunsOnlyWhileRunningAndEndsWithRemoval) {
    int calls = 0;
    auto loose = Node::create<Node>();
    loose->schedule(
        "t", [&](float) { ++calls; }, 0.5f);
    advance(2.0);
    EXPECT_EQ(calls, 0);
    scene->addChild(loose);
    advance(1.0);
    // The 2.0 s spent outside the scene leave no backlog: 1.0 s of running gives two calls at 0.5
    // s intervals.
    EXPECT_EQ(calls, 2);
    scene->removeChild(loose);  // with clean-up
    // Adding the node again does not bring the timer back, as removal has dropped it.
    scene->addChild(loose);
    advance(2.0);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace kaltest
