#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "engine/core/Texture.h"

namespace eng {

// Decoded images by path (resolved through FileUtils). Adding a path twice
// gives the same texture; removing an entry only drops the cache's share, so
// a node that still shows the texture keeps it.
class TextureCache {
public:
    static TextureCache& getInstance();

    // Null when the file is missing or is no image (one log line).
    TexturePtr addImage(const std::string& path);
    // The cached texture or null; loads nothing.
    TexturePtr get(const std::string& path) const;
    void removeTexture(const TexturePtr& texture);
    void removeTextureForKey(const std::string& path);
    void removeAll();
    std::size_t size() const;

    // Decodes a PNG or JPEG file to RGBA, first row at the top. An image
    // wider or taller than the texture limit is refused (one log line), from
    // its header where the format has one, before it is decoded.
    static TexturePtr loadImageFile(const std::string& fullPath);
    // The GL texture size limit; the window sets it from its context.
    static void setMaxTextureSize(int pixels);
    static int getMaxTextureSize();

    // Decodes a resolved path quietly and caches it, unless it is cached
    // already or an entry was removed since `epoch` was read: then null.
    // For the prefetching worker.
    TexturePtr preloadFile(const std::string& fullPath, unsigned epoch);
    // Counts removals; work read before one is stale.
    unsigned epoch() const;

    // Sees the path of every addImage, as asked, before the cache answers (tests).
    using RequestObserver = std::function<void(const std::string& path)>;
    void setRequestObserver(RequestObserver observer);

private:
    TextureCache() = default;
    static TexturePtr decode(const std::string& fullPath, bool quiet);
    unsigned epoch_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, TexturePtr> textures_;
    RequestObserver observer_;
};

}  // namespace eng
