/*
 * Decodes image files into RGBA textures and shares them by resolved path. Both loading routes
 * look in the map under the mutex, decode with it released, then lock again to insert, so a slow
 * decode does not hold up other lookups and the first texture inserted wins. Removals raise a
 * counter under the same mutex, which tells a preload that started earlier that its result is
 * stale. The size limit is a separate atomic, read without that lock.
 */
#include "engine/media/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/media/ImageHeader.h"
#include "engine/system/FileUtils.h"

namespace eng {

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

namespace {

// Until a context tells: what software GL offers.
std::atomic<int> g_maxTextureSize{16384};

bool fitsTexture(const std::string& fullPath, int width, int height, bool quiet) {
    const int limit = g_maxTextureSize.load();
    if (width <= limit && height <= limit) return true;
    if (quiet) return false;
    ENG_LOGE("TextureCache", "image %s is %d x %d, larger than the texture limit of %d: not loaded",
             fullPath.c_str(), width, height, limit);
    return false;
}

}  // namespace

void TextureCache::setMaxTextureSize(int pixels) {
    // Zero or negative values leave the previous limit in force; storing 0 would refuse every
    // image.
    if (pixels > 0) g_maxTextureSize = pixels;
}

int TextureCache::getMaxTextureSize() { return g_maxTextureSize; }

TexturePtr TextureCache::loadImageFile(const std::string& fullPath) { return decode(fullPath, false); }

TexturePtr TextureCache::decode(const std::string& fullPath, bool quiet) {
    // Pixels freed after upload come back from the file when asked for.
    static std::once_flag decoderSet;
    // Decoding can run on several threads, so the callback is registered once, before the first
    // texture is marked decodable.
    std::call_once(decoderSet, [] {
        Texture::setDecoder([](const std::string& key, int width, int height) {
            TexturePtr again = loadImageFile(key);
            // A file that now has another size yields no pixels, since they would not match the
            // texture's dimensions.
            if (!again || again->width() != width || again->height() != height)
                return std::vector<std::uint8_t>{};
            return again->pixels();
        });
    });
    // Refusing from the header avoids allocating a huge image. When no header size can be read,
    // the check after loading decides.
    if (const auto size = ImageHeader::read(fullPath);
        size && !fitsTexture(fullPath, size->width, size->height, quiet)) {
        return nullptr;
    }
    SDL_Surface* loaded = IMG_Load(fullPath.c_str());
    if (!loaded) {
        if (!quiet) ENG_LOGE("TextureCache", "image %s: %s", fullPath.c_str(), IMG_GetError());
        return nullptr;
    }
    if (!fitsTexture(fullPath, loaded->w, loaded->h, quiet)) {
        SDL_FreeSurface(loaded);
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (!quiet) ENG_LOGE("TextureCache", "image %s: %s", fullPath.c_str(), SDL_GetError());
        return nullptr;
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may include padding, while the texture's pixels
    // are tightly packed.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    bool opaque = true;
    // Alpha is every fourth byte, starting at 3; the scan stops at the first value below 255. It
    // must run before the pixels are moved into the texture.
    for (std::size_t i = 3; i < pixels.size() && opaque; i += 4) opaque = pixels[i] == 255;
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels), fullPath);
    texture->setOpaque(opaque);
    texture->setDecodable(true);
    SDL_FreeSurface(rgba);
    return texture;
}

TexturePtr TextureCache::addImage(const std::string& path) {
    const std::string full = FileUtils::getInstance().fullPathForFilename(path);
    {
        std::lock_guard lock(mutex_);
        // Runs with the mutex held, so an observer that calls back into the cache's locking
        // methods would deadlock.
        if (observer_) observer_(path);
        if (auto it = textures_.find(full); it != textures_.end()) return it->second;
    }
    if (!FileUtils::getInstance().isFileExist(full)) {
        ENG_LOGE("TextureCache", "image %s: no such file", full.c_str());
        return nullptr;
    }
    // Failures are not remembered: the next request for the same path tries the file again.
    TexturePtr texture = loadImageFile(full);
    if (!texture) return nullptr;
    std::lock_guard lock(mutex_);
    // Another thread may have loaded it meanwhile: keep the first.
    return textures_.emplace(full, texture).first->second;
}

TexturePtr TextureCache::preloadFile(const std::string& fullPath, unsigned epoch) {
    {
        std::lock_guard lock(mutex_);
        // If the caller read epoch 4 and a removal has since made it 5, the work is skipped; the
        // same test after decoding catches a removal made meanwhile.
        if (epoch != epoch_) return nullptr;
        if (textures_.count(fullPath)) return nullptr;
    }
    TexturePtr texture = decode(fullPath, true);
    if (!texture) return nullptr;
    std::lock_guard lock(mutex_);
    // Emptied (or the entry removed) meanwhile: the decoded image is no longer wanted.
    if (epoch != epoch_) return nullptr;
    const auto [it, added] = textures_.emplace(fullPath, texture);
    // Null also when another thread inserted the path first, so a non-null result means this call
    // added the entry.
    return added ? it->second : nullptr;
}

void TextureCache::setRequestObserver(RequestObserver observer) {
    std::lock_guard lock(mutex_);
    observer_ = std::move(observer);
}

unsigned TextureCache::epoch() const {
    std::lock_guard lock(mutex_);
    return epoch_;
}

TexturePtr TextureCache::get(const std::string& path) const {
    // Resolved as in addImage, so both use the same key.
    const std::string full = FileUtils::getInstance().fullPathForFilename(path);
    std::lock_guard lock(mutex_);
    auto it = textures_.find(full);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(const TexturePtr& texture) {
    std::lock_guard lock(mutex_);
    std::erase_if(textures_, [&](const auto& entry) { return entry.second == texture; });
    // Raised even when nothing matched, because a preload of that image may still be decoding and
    // must not put it back.
    ++epoch_;
}

void TextureCache::removeTextureForKey(const std::string& path) {
    const std::string full = FileUtils::getInstance().fullPathForFilename(path);
    std::lock_guard lock(mutex_);
    textures_.erase(full);
    ++epoch_;
}

void TextureCache::removeAll() {
    std::lock_guard lock(mutex_);
    textures_.clear();
    ++epoch_;
}

std::size_t TextureCache::size() const {
    std::lock_guard lock(mutex_);
    return textures_.size();
}

}  // namespace eng
