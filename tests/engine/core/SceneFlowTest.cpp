/*
 * Steps the director by hand and checks how scenes are started, swapped and left: which nodes run,
 * when observers hear of a change, when input is held back and when an old scene is freed. Tests
 * start a scene, make a request either from the test body or from inside an action or task, then
 * step frames before looking at the result. Probe and Once carry test code into the frame itself,
 * so a test can read the clock or ask for a new scene while actions are being stepped. Times are
 * compared with now(), the clock that stepped frames move forward.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Action.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/Transition.h"
#include "engine/core/actions/Actions.h"
#include "support/EngineTest.h"

namespace kaltest {

namespace {

using eng::Node;
using eng::Scene;
using eng::Transition;

// Calls `fn` each frame it is stepped, with the time it has run.
class Probe : public eng::IntervalAction {
public:
    // The huge duration keeps the action from finishing during a test, so it goes on reporting for
    // as long as its node is stepped.
    explicit Probe(std::function<void(double)> fn) : IntervalAction(1e9), fn_(std::move(fn)) {}
    // Passes elapsed time rather than the float argument, although the probes below ignore it and
    // read now() instead.
    void update(float) override { fn_(elapsed()); }

private:
    std::function<void(double)> fn_;
};

// Runs its function from within an action step, which lets a test make a request in the middle of
// a frame rather than between frames.
class Once : public eng::InstantAction {
public:
    explicit Once(std::function<void()> fn) : fn_(std::move(fn)) {}
    void execute() override { fn_(); }

private:
    std::function<void()> fn_;
};

Scene::Ptr sceneWithLayer() {
    auto scene = Scene::create();
    // Tag 1 is how the tests find the layer again with getChildByTag(1).
    scene->addChild(Node::create<eng::Layer>(), 0, 1);
    return scene;
}

class SceneFlowTest : public kaltest::EngineTest {};

TEST_F(SceneFlowTest, ActionsWaitUntilTheirNodeRunsThenStartNextFrame) {
    auto scene = sceneWithLayer();
    director().runWithScene(scene);
    auto loose = Node::create<Node>();
    // A negative value means not stepped yet, and the check in the lambda keeps the first time
    // from being overwritten by later frames.
    double firstSeen = -1;
    loose->runAction(std::make_shared<Probe>([&](double) {
        if (firstSeen < 0) firstSeen = now();
    }));
    advance(0.5);
    EXPECT_LT(firstSeen, 0) << "a node outside the running scene must not run actions";
    scene->addChild(loose);
    frame();
    // The node joined at 0.5 s, so its action is first stepped one frame later; the time spent
    // waiting outside the scene is not made up.
    EXPECT_NEAR(firstSeen, 0.5 + kFrame, 1e-9);
}

TEST_F(SceneFlowTest, TransitionEntersAtOnceKeepsTheOldSceneRunningThenReleasesIt) {
    auto oldScene = sceneWithLayer();
    director().runWithScene(oldScene);
    // The observer is added after the first scene has started, so the single record expected below
    // belongs to the replacement.
    std::vector<eng::SceneChange> changes;
    director().addSceneObserver([&](const eng::SceneChange& c) { changes.push_back(c); });

    auto newScene = sceneWithLayer();
    // The two probes record differently: the old scene's value is overwritten on each step and
    // ends as the last time, while the new scene's keeps the first.
    double oldLastStep = -1, newFirstStep = -1;
    oldScene->getChildByTag(1)->runAction(std::make_shared<Probe>([&](double) { oldLastStep = now(); }));
    newScene->getChildByTag(1)->runAction(std::make_shared<Probe>([&](double) {
        if (newFirstStep < 0) newFirstStep = now();
    }));
    // Asked for from inside an action of the old scene, as a page does.
    oldScene->runAction(std::make_shared<Once>([&] {
        // Set before the replacement is asked for, because the change record is expected to carry
        // the depth test state along with the transition's details.
        director().setDepthTest(true);
        director().replaceScene(Transition::pageTurn(1.0, newScene, true));
    }));
    advance(0.5);  // the request happens in the first of these frames
    const double requested = kFrame;
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].time, requested, 1e-9);
    // The name reported is that of the layer type inside the new scene, not of the scene itself.
    EXPECT_EQ(changes[0].incoming, "eng::Layer");
    EXPECT_TRUE(changes[0].withTransition);
    EXPECT_EQ(changes[0].kind, eng::TransitionKind::PageTurn);
    EXPECT_TRUE(changes[0].backward);
    EXPECT_DOUBLE_EQ(changes[0].duration, 1.0);
    EXPECT_TRUE(changes[0].depthTest);
    EXPECT_TRUE(director().isInTransition());
    EXPECT_TRUE(newScene->isRunning());
    EXPECT_TRUE(oldScene->isRunning());
    // The request falls in the first frame, and the new scene's actions take their first step in
    // the second.
    EXPECT_NEAR(newFirstStep, requested + kFrame, 1e-9);

    std::weak_ptr<Scene> oldWeak = oldScene;
    // Drops the test's own reference, so from here on the old scene lives only as long as the
    // engine holds it.
    oldScene.reset();
    advance(0.5);
    // The clock stands at 1.0 s, but the transition began at one kFrame and lasts 1.0 s, so it
    // still has one frame to go.
    EXPECT_TRUE(director().isInTransition()) << "ends one second after it began";
    EXPECT_FALSE(oldWeak.expired());
    frame();
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(director().getRunningScene(), newScene);
    EXPECT_TRUE(oldWeak.expired()) << "the old scene is released when the transition ends";
    // The final step of the old scene falls in the same frame that ends the transition, at one
    // kFrame plus 1.0 s.
    EXPECT_NEAR(oldLastStep, requested + 1.0, 1e-9) << "old actions run until the end";
}

// Both refusals are recognised by their log text, so changing those messages breaks this test.
TEST_F(SceneFlowTest, RefusesNullAndReplacementsDuringATransition) {
    director().runWithScene(sceneWithLayer());
    director().replaceScene(nullptr);
    EXPECT_TRUE(logged("null scene"));
    director().replaceScene(Transition::fade(1.0, sceneWithLayer()));
    frame();
    ASSERT_TRUE(director().isInTransition());
    auto third = sceneWithLayer();
    director().replaceScene(third);
    EXPECT_TRUE(logged("transition is running"));
    advance(1.0);
    // The fade is over by now, so a refused scene that had merely been queued would show up here.
    EXPECT_NE(director().getRunningScene(), third);
}

TEST_F(SceneFlowTest, NoTouchesOrKeysDuringATransition) {
    auto first = sceneWithLayer();
    director().runWithScene(first);
    auto second = sceneWithLayer();
    int touches = 0, keys = 0;
    // Both scenes get a touch and a key listener that share the counters, so input reaching either
    // side of the transition would be noticed.
    for (const auto& s : {first, second}) {
        auto listener = eng::TouchListener::create();
        listener->onTouchBegan = [&](const eng::Touch&) {
            ++touches;
            return true;
        };
        director().getEventDispatcher().addTouchListener(listener, s->getChildByTag(1));
        auto keyListener = eng::KeyListener::create();
        keyListener->onKeyReleased = [&](int) { ++keys; };
        director().getEventDispatcher().addKeyListener(keyListener, s->getChildByTag(1));
    }
    director().replaceScene(Transition::tileFade(0.5, second, eng::TransitionCorner::BottomLeft));
    frame();
    auto& events = director().getEventDispatcher();
    events.touchBegan(1, {10, 10});
    events.touchEnded(1, {10, 10});
    events.keyReleased(6);
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(keys, 0);
    advance(0.5);
    // A new touch id is used, since touch 1 began and ended while input was held back. The counts
    // of one show that input flows again but reaches just one of the two scenes.
    events.touchBegan(2, {10, 10});
    events.keyReleased(6);
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(keys, 1);
}

TEST_F(SceneFlowTest, DirectReplacementHappensAtTheEndOfTheFrame) {
    auto first = sceneWithLayer();
    director().runWithScene(first);
    auto second = sceneWithLayer();
    bool runningDuringCallback = false;
    first->runAction(std::make_shared<Once>([&] {
        director().replaceScene(second);
        // Read straight after the request: the scene whose action is being stepped must stay
        // running until the frame is over.
        runningDuringCallback = first->isRunning();
    }));
    frame();
    EXPECT_TRUE(runningDuringCallback);
    EXPECT_EQ(director().getRunningScene(), second);
    EXPECT_FALSE(first->isRunning());
}

TEST_F(SceneFlowTest, StoppedLoopDoesNotStepButRunsHostTasks) {
    director().runWithScene(sceneWithLayer());
    director().stopAnimation();
    int ran = 0;
    director().getTaskQueue().post([&] { ++ran; });
    frame();
    EXPECT_EQ(ran, 1);
    // Exact comparison works because a stopped loop adds nothing to the clock, although the same
    // frame did run the posted task.
    EXPECT_DOUBLE_EQ(now(), 0.0);
    director().startAnimation();
    frame();
    EXPECT_NEAR(now(), kFrame, 1e-12) << "restarting does not feed the paused time";
}

TEST_F(SceneFlowTest, TasksFromAnotherThreadRunInOrderOnTheStepThread) {
    std::vector<int> order;
    std::thread poster([&] {
        // The loop index is copied into each task, while order is shared by reference and outlives
        // the tasks.
        for (int i = 0; i < 100; ++i) director().getTaskQueue().post([&order, i] { order.push_back(i); });
    });
    // Joining first means all 100 tasks are queued before draining starts, so the count is exact.
    // The tasks then run on this thread, and order needs no lock.
    poster.join();
    director().stopAnimation();
    EXPECT_EQ(director().getTaskQueue().waitAndDrain(std::chrono::milliseconds(10)), 100);
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
}

TEST_F(SceneFlowTest, EndStopsTheLoopFlag) {
    EXPECT_FALSE(director().isEnding());
    director().end();
    EXPECT_TRUE(director().isEnding());
}

}  // namespace

namespace {

// The callback gives up both outside references while the node's own action is being stepped, so
// the engine has to keep the node alive until that step is over.
TEST_F(SceneFlowTest, NodeRemovedInsideItsOwnCallbackIsNotFreedUnderIt) {
    auto scene = sceneWithLayer();
    director().runWithScene(scene);
    auto node = Node::create<Node>();
    scene->addChild(node);
    std::weak_ptr<Node> weak = node;
    bool after = false;
    using namespace eng::act;
    // The lambda captures node by reference. A copied pointer would form a cycle from node to
    // action to lambda and back, and the weak pointer would never expire. The moveBy behind the
    // call gives the sequence more work that must not touch a freed node.
    node->runAction(seq({delay(0.1), call([&] {
                             node->removeFromParent();
                             node.reset();  // the last outside reference goes here
                             after = true;
                         }),
                         moveBy(1.0, {10, 0})}));
    advance(0.5);
    EXPECT_TRUE(after);
    EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace kaltest
