/*
 * Decodes image files on one background thread. prefetch() filters the paths and queues jobs,
 * run() decodes them through the TextureCache, and takeDecoded() hands the results over. One mutex
 * guards the queue, the decoded list, the counter and both flags; wake_ announces work or
 * shutdown, idle_ a drained queue.
 */
#include "engine/media/ImagePrefetcher.h"

#include <algorithm>

#include "engine/media/TextureCache.h"
#include "engine/system/FileUtils.h"

namespace eng {

ImagePrefetcher& ImagePrefetcher::getInstance() {
    static ImagePrefetcher prefetcher;
    return prefetcher;
}

ImagePrefetcher::ImagePrefetcher() {
    // Made first, so the cache outlives the worker at exit.
    TextureCache::getInstance();
}

ImagePrefetcher::~ImagePrefetcher() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void ImagePrefetcher::prefetch(const std::vector<std::string>& paths) {
    // Paths are resolved here, on the engine thread, where FileUtils lives.
    FileUtils& files = FileUtils::getInstance();
    TextureCache& cache = TextureCache::getInstance();
    std::vector<Job> jobs;
    for (const auto& path : paths) {
        const std::string full = files.fullPathForFilename(path);
        if (cache.get(full) || !files.isFileExist(full)) continue;
        jobs.push_back({full, cache.epoch()});
    }
    if (jobs.empty()) return;
    {
        std::lock_guard lock(mutex_);
        for (auto& job : jobs) {
            // Each job is pushed before the next is compared, so a path repeated within one call
            // is also queued once.
            const bool queued = std::any_of(queue_.begin(), queue_.end(),
                                            [&](const Job& j) { return j.fullPath == job.fullPath; });
            if (!queued) queue_.push_back(std::move(job));
        }
        // The thread starts with the first real job; holding the lock keeps two callers from both
        // starting one.
        if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void ImagePrefetcher::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // Raised before unlocking: the queue may be empty by now, and waitIdle() would otherwise
        // return in mid-decode.
        busy_ = true;
        lock.unlock();
        TexturePtr texture = TextureCache::getInstance().preloadFile(job.fullPath, job.epoch);
        lock.lock();
        busy_ = false;
        if (texture) {
            decoded_.push_back(texture);
            ++decodedTotal_;
        }
        if (queue_.empty()) idle_.notify_all();
    }
}

std::vector<TexturePtr> ImagePrefetcher::takeDecoded(std::size_t count) {
    std::vector<TexturePtr> out;
    std::lock_guard lock(mutex_);
    std::size_t used = 0;
    // Expired entries are used up without counting. With count 2 and entries expired, A, B, C, it
    // returns A and B, erases three and leaves C.
    for (; used < decoded_.size() && out.size() < count; ++used) {
        if (TexturePtr t = decoded_[used].lock()) out.push_back(std::move(t));
    }
    decoded_.erase(decoded_.begin(), decoded_.begin() + static_cast<std::ptrdiff_t>(used));
    return out;
}

void ImagePrefetcher::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::size_t ImagePrefetcher::decodedCount() const {
    std::lock_guard lock(mutex_);
    return decodedTotal_;
}

}  // namespace eng
