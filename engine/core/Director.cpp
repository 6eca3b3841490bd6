/*
 * Swaps scenes and runs one frame at a time. replaceScene() only parks a scene in pending_; step()
 * advances the clock, runs tasks, actions and schedules, finishes a transition that is due, and
 * then lets applyPending() carry out the swap. During a transition running_ holds the Transition
 * itself, which is how isInTransition() knows, and finishTransition() puts the incoming scene in
 * its place.
 */
#include "engine/core/Director.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace eng {

Director& Director::getInstance() {
    static Director director;
    return director;
}

void Director::reset() {
    // running_ is emptied before the old scene exits, and the managers are cleared only
    // afterwards, so exit code still finds them as they were. A pending scene is dropped without
    // being entered.
    Scene::Ptr running = std::move(running_);
    pending_.reset();
    if (running) releaseScene(running);
    actions_.clear();
    scheduler_.clear();
    events_.clear();
    tasks_.clear();
    view_ = View();
    interval_ = 1.0 / 60.0;
    animating_ = true;
    ending_ = false;
    depthTest_ = false;
    displayStats_ = false;
    frames_ = 0;
    observers_.clear();
    Clock::getInstance().reset();
}

void Director::runWithScene(const Scene::Ptr& scene) {
    if (!scene) {
        ENG_LOGE("Director", "runWithScene: null scene refused");
        return;
    }
    if (running_) {
        replaceScene(scene);
        return;
    }
    running_ = scene;
    if (auto* t = dynamic_cast<Transition*>(scene.get())) {
        // A transition as the first scene simply brings its scene in.
        running_ = t->inScene();
    }
    running_->onEnter();
    notify(running_, nullptr);
}

void Director::replaceScene(const Scene::Ptr& scene) {
    if (!scene) {
        ENG_LOGE("Director", "replaceScene: null scene refused");
        return;
    }
    if (!running_) {
        runWithScene(scene);
        return;
    }
    if (isInTransition()) {
        ENG_LOGW("Director", "replaceScene: refused, a transition is running");
        return;
    }
    if (pending_) {
        ENG_LOGW("Director", "replaceScene: refused, a replacement is already pending");
        return;
    }
    pending_ = scene;
}

bool Director::isInTransition() const { return dynamic_cast<Transition*>(running_.get()) != nullptr; }

std::vector<Scene::Ptr> Director::activeScenes() const {
    std::vector<Scene::Ptr> out;
    if (auto* t = dynamic_cast<Transition*>(running_.get())) {
        if (t->outScene()) out.push_back(t->outScene());
        if (t->inScene()) out.push_back(t->inScene());
    } else if (running_) {
        out.push_back(running_);
    }
    return out;
}

void Director::step(double dt) {
    if (!animating_) {
        tasks_.drain();
        return;
    }
    if (dt < 0) dt = 0;
    Clock::getInstance().advance(dt);
    scheduler_.beginFrame();
    tasks_.drain();
    actions_.update(dt);
    scheduler_.update(dt);
    // A transition started by applyPending() below gets its first dt in the next frame. With a
    // duration of 0.5 and steps of 0.25 it ends in the second frame after that; kTimeEpsilon lets
    // a sum that rounding left just short still count.
    if (auto* t = dynamic_cast<Transition*>(running_.get())) {
        t->elapsed_ += dt;
        if (t->elapsed_ >= t->duration_ - Action::kTimeEpsilon) finishTransition();
    }
    applyPending();
    ++frames_;
}

void Director::applyPending() {
    if (!pending_) return;
    // Emptying pending_ before onEnter() lets a plain scene ask for its own replacement while
    // entering; that request waits for the next step.
    Scene::Ptr next = std::move(pending_);
    pending_.reset();
    if (auto t = std::dynamic_pointer_cast<Transition>(next)) {
        // The outgoing scene is not exited here: it keeps running beside the incoming one until
        // finishTransition() releases it.
        t->out_ = running_;
        running_ = t;
        t->in_->onEnter();
        notify(t->in_, t.get());
        if (t->duration_ <= 0) finishTransition();
        return;
    }
    Scene::Ptr old = std::move(running_);
    running_ = next;
    releaseScene(old);
    running_->onEnter();
    notify(running_, nullptr);
}

// The incoming scene was entered in applyPending(), so here it only moves into running_. The local
// pointer keeps the transition alive once running_ lets go of it, and clearing both sides stops a
// kept transition from holding the scenes.
void Director::finishTransition() {
    auto t = std::dynamic_pointer_cast<Transition>(running_);
    if (!t) return;
    running_ = t->in_;
    if (t->out_) releaseScene(t->out_);
    t->out_.reset();
    t->in_.reset();
}

void Director::releaseScene(const Scene::Ptr& scene) {
    if (!scene) return;
    if (auto* t = dynamic_cast<Transition*>(scene.get())) {
        if (t->out_) releaseScene(t->out_);
        if (t->in_) releaseScene(t->in_);
        return;
    }
    // Stop everything first, then let the nodes go with the last reference.
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
}

void Director::notify(const Scene::Ptr& incoming, const Transition* transition) {
    SceneChange change;
    change.time = Clock::getInstance().now();
    const auto& kids = incoming->getChildren();
    change.incoming = kids.empty() ? incoming->typeName() : kids.front()->typeName();
    if (transition) {
        change.withTransition = true;
        change.kind = transition->kind();
        change.backward = transition->backward();
        change.corner = transition->corner();
        change.duration = transition->duration();
    }
    change.depthTest = depthTest_;
    // The copy lets an observer add or remove observers while it is being called; the change
    // counts from the next notification.
    const auto observers = observers_;
    for (const auto& [id, fn] : observers) fn(change);
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0) interval_ = seconds;
}

void Director::stopAnimation() { animating_ = false; }

void Director::startAnimation() { animating_ = true; }

void Director::end() { ending_ = true; }

int Director::addSceneObserver(SceneObserver observer) {
    const int id = nextObserverId_++;
    observers_.emplace_back(id, std::move(observer));
    return id;
}

void Director::removeSceneObserver(int id) {
    std::erase_if(observers_, [id](const auto& p) { return p.first == id; });
}

}  // namespace eng
