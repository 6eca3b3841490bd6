#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ActionManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TaskQueue.h"
#include "engine/core/Transition.h"
#include "engine/core/View.h"

namespace eng {

// What a scene replacement looked like, for tests and the automation trace.
struct SceneChange {
    double time = 0;
    std::string incoming;  // class name of the incoming scene's first child (or the scene's)
    bool withTransition = false;
    TransitionKind kind = TransitionKind::Fade;
    bool backward = false;
    TransitionCorner corner = TransitionCorner::TopRight;
    double duration = 0;
    bool depthTest = false;
};

// Scene management and the frame step. One running scene; replacements are
// carried out at the end of a frame, never while an action or listener of the
// old scene is on the stack.
class Director {
public:
    static Director& getInstance();
    // Back to a fresh engine (tests): scenes dropped, managers and clock cleared.
    void reset();

    ActionManager& getActionManager() { return actions_; }
    Scheduler& getScheduler() { return scheduler_; }
    EventDispatcher& getEventDispatcher() { return events_; }
    TaskQueue& getTaskQueue() { return tasks_; }
    View& getView() { return view_; }
    const View& getView() const { return view_; }

    Size getWinSize() const { return view_.getWinSize(); }
    Size getVisibleSize() const { return view_.getVisibleSize(); }
    Vec2 getVisibleOrigin() const { return view_.getVisibleOrigin(); }

    void runWithScene(const Scene::Ptr& scene);
    // A Transition brings the scene in over its duration; anything else replaces at once.
    void replaceScene(const Scene::Ptr& scene);
    Scene::Ptr getRunningScene() const { return running_; }
    bool isInTransition() const;
    bool hasPendingScene() const { return pending_ != nullptr; }
    // Scenes whose nodes are running: the running one, and both sides of a transition.
    std::vector<Scene::Ptr> activeScenes() const;

    // One frame: clock, host tasks, actions, schedules, transition, pending scene.
    // While the frame loop is stopped only host tasks run.
    void step(double dt);
    std::uint64_t getFrameCount() const { return frames_; }

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return interval_; }
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }
    // Asks the frame loop to stop after the current frame.
    void end();
    bool isEnding() const { return ending_; }

    void setDepthTest(bool on) { depthTest_ = on; }
    bool isDepthTestEnabled() const { return depthTest_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }

    using SceneObserver = std::function<void(const SceneChange&)>;
    // Returns an id for removeSceneObserver.
    int addSceneObserver(SceneObserver observer);
    void removeSceneObserver(int id);

private:
    Director() = default;
    void applyPending();
    void finishTransition();
    void releaseScene(const Scene::Ptr& scene);
    void notify(const Scene::Ptr& incoming, const Transition* transition);

    ActionManager actions_;
    Scheduler scheduler_;
    EventDispatcher events_;
    TaskQueue tasks_;
    View view_;
    Scene::Ptr running_;
    Scene::Ptr pending_;
    double interval_ = 1.0 / 60.0;
    bool animating_ = true;
    bool ending_ = false;
    bool depthTest_ = false;
    bool displayStats_ = false;
    std::uint64_t frames_ = 0;
    std::vector<std::pair<int, SceneObserver>> observers_;
    int nextObserverId_ = 1;
};

}  // namespace eng
