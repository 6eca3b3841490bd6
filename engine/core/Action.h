#pragma once
#include <memory>

namespace eng {

class Node;

// A timed change of a node. An action is started on its target at its first
// step (and again at every round of a repeat), then stepped with the frame's
// time until done. step() returns the part of dt it did not use, so a
// sequence hands the rest of a frame on to its next step.
class Action {
public:
    enum class State { NotStarted, Running, Done };
    static constexpr int kInvalidTag = -1;
    // Differences below this are rounding, not time.
    static constexpr double kTimeEpsilon = 1e-6;

    virtual ~Action() = default;

    // Binds the target and resets progress.
    virtual void start(Node* target);
    // Advances by dt seconds; returns the unused rest (> 0 only once done).
    virtual double step(double dt) = 0;
    // No further effects or callbacks; safe from inside the action's own callback.
    virtual void stop();
    virtual double duration() const = 0;

    State state() const { return state_; }
    bool isDone() const { return state_ == State::Done; }
    bool isStopped() const { return stopped_; }
    Node* target() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Node* target_ = nullptr;
    State state_ = State::NotStarted;
    bool stopped_ = false;
    int tag_ = kInvalidTag;
};

using ActionPtr = std::shared_ptr<Action>;

// An action over a duration: update(t) receives the progress 0..1 (eased
// when wrapped). A zero duration applies the end state in its first step.
class IntervalAction : public Action {
public:
    explicit IntervalAction(double duration) : duration_(duration > 0 ? duration : 0) {}
    void start(Node* target) override;
    double step(double dt) override;
    double duration() const override { return duration_; }
    virtual void update(float t) = 0;
    double elapsed() const { return elapsed_; }

protected:
    double duration_;
    double elapsed_ = 0;
};

using IntervalActionPtr = std::shared_ptr<IntervalAction>;

// An action that happens at once and uses no time.
class InstantAction : public Action {
public:
    double step(double dt) override;
    double duration() const override { return 0; }
    virtual void execute() = 0;
};

}  // namespace eng
