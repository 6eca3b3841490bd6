#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Node;

// Per-node timed callbacks. A periodic callback first runs one interval after
// it was scheduled; deadlines advance by the interval, so nothing drifts.
// Callbacks run only while their node is running. A callback receives its
// interval; one with no interval (every frame, or one-shot) receives the
// frame's step.
class Scheduler {
public:
    using Callback = std::function<void(float)>;

    // repeat < 0: forever; repeat n: n + 1 calls in all (0 = once).
    void schedule(const std::shared_ptr<Node>& target, const std::string& key, Callback fn, double interval,
                  int repeat, double delay);
    void unschedule(const Node* target, const std::string& key);
    void unscheduleAll(const Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;
    // The frame's time has been counted: what is scheduled from here until
    // update() (tasks, actions) starts counting in the next frame, as an
    // action run then would.
    void beginFrame() { framing_ = true; }
    void update(double dt);
    void clear();

private:
    struct Timer {
        std::weak_ptr<Node> target;
        const Node* key = nullptr;
        std::string name;
        Callback fn;
        double interval = 0;
        double elapsed = 0;
        double nextDeadline = 0;
        int remaining = -1;
        bool removed = false;
        bool startsNextFrame = false;
    };
    void compact();

    std::vector<Timer> timers_;
    int updating_ = 0;
    bool framing_ = false;
};

}  // namespace eng
