#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Texture.h"

namespace eng {

// Decodes images ahead of need on a worker thread into the TextureCache, so
// that a scene made later finds them decoded; the engine thread takes the
// new textures a few a frame to upload them. Decoding here is quiet: an
// image that fails is left for the engine thread to load (and log) as before.
class ImagePrefetcher {
public:
    static ImagePrefetcher& getInstance();
    ~ImagePrefetcher();
    ImagePrefetcher(const ImagePrefetcher&) = delete;
    ImagePrefetcher& operator=(const ImagePrefetcher&) = delete;

    // Paths as TextureCache::addImage takes them; cached, queued and missing
    // files are skipped.
    void prefetch(const std::vector<std::string>& paths);
    // Up to `count` textures decoded ahead and still alive, oldest first.
    std::vector<TexturePtr> takeDecoded(std::size_t count);
    // Blocks until the queue is empty and nothing is being decoded.
    void waitIdle();
    std::size_t decodedCount() const;

private:
    ImagePrefetcher();
    void run();

    struct Job {
        std::string fullPath;
        unsigned epoch;
    };
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    std::vector<std::weak_ptr<Texture>> decoded_;
    std::size_t decodedTotal_ = 0;
    bool busy_ = false;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace eng
