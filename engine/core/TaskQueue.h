#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace eng {

// Hands work from any thread to the engine's thread, in order of posting.
// The frame loop drains it every iteration; while the loop is stopped it
// waits on it instead, so a host "resume" still gets through.
class TaskQueue {
public:
    using Task = std::function<void()>;

    void post(Task task);
    // Waits for the next drain: a task posted while one drain runs runs in
    // the next (one frame later), never in the same.
    void postNextFrame(Task task);
    // Runs every task posted so far (and those they post) on the calling thread.
    // Returns the number run.
    int drain();
    // Blocks up to `timeout` for a task, then drains. Returns the number run.
    int waitAndDrain(std::chrono::milliseconds timeout);
    bool empty() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<Task> tasks_;
    std::deque<Task> nextFrame_;
};

}  // namespace eng
