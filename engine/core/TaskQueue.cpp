/*
 * Queues tasks under a mutex and runs them on the thread that drains. post() feeds the list being
 * drained, while postNextFrame() fills a second list that joins the first only when a drain
 * begins.
 */
#include "engine/core/TaskQueue.h"

namespace eng {

void TaskQueue::post(Task task) {
    if (!task) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    cv_.notify_one();
}

void TaskQueue::postNextFrame(Task task) {
    if (!task) return;
    std::lock_guard<std::mutex> lock(mutex_);
    nextFrame_.push_back(std::move(task));
}

int TaskQueue::drain() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // These go behind the tasks already waiting. Joining them once, before the loop, is what
        // holds back a task posted for the next frame during this drain.
        for (auto& task : nextFrame_) tasks_.push_back(std::move(task));
        nextFrame_.clear();
    }
    int count = 0;
    for (;;) {
        Task task;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (tasks_.empty()) break;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        // Runs with the mutex free, so a task can post others without deadlock; those given to
        // post() run in this same loop.
        task();
        ++count;
    }
    return count;
}

int TaskQueue::waitAndDrain(std::chrono::milliseconds timeout) {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        cv_.wait_for(lock, timeout, [this] { return !tasks_.empty() || !nextFrame_.empty(); });
    }
    return drain();
}

bool TaskQueue::empty() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return tasks_.empty() && nextFrame_.empty();
}

void TaskQueue::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    tasks_.clear();
    nextFrame_.clear();
}

}  // namespace eng
