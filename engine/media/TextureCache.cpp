#include "engine/media/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/system/FileUtils.h"

namespace eng {

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

TexturePtr TextureCache::loadImageFile(const std::string& fullPath) {
    SDL_Surface* loaded = IMG_Load(fullPath.c_str());
    if (!loaded) {
        ENG_LOGE("TextureCache", "image %s: %s", fullPath.c_str(), IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        ENG_LOGE("TextureCache", "image %s: %s", fullPath.c_str(), SDL_GetError());
        return nullptr;
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels), fullPath);
    SDL_FreeSurface(rgba);
    return texture;
}

TexturePtr TextureCache::addImage(const std::string& path) {
    const std::string full = FileUtils::getInstance().fullPathForFilename(path);
    {
        std::lock_guard lock(mutex_);
        if (auto it = textures_.find(full); it != textures_.end()) return it->second;
    }
    if (!FileUtils::getInstance().isFileExist(full)) {
        ENG_LOGE("TextureCache", "image %s: no such file", full.c_str());
        return nullptr;
    }
    TexturePtr texture = loadImageFile(full);
    if (!texture) return nullptr;
    std::lock_guard lock(mutex_);
    // Another thread may have loaded it meanwhile: keep the first.
    return textures_.emplace(full, texture).first->second;
}

TexturePtr TextureCache::get(const std::string& path) const {
    const std::string full = FileUtils::getInstance().fullPathForFilename(path);
    std::lock_guard lock(mutex_);
    auto it = textures_.find(full);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(const TexturePtr& texture) {
    std::lock_guard lock(mutex_);
    std::erase_if(textures_, [&](const auto& entry) { return entry.second == texture; });
}

void TextureCache::removeTextureForKey(const std::string& path) {
    const std::string full = FileUtils::getInstance().fullPathForFilename(path);
    std::lock_guard lock(mutex_);
    textures_.erase(full);
}

void TextureCache::removeAll() {
    std::lock_guard lock(mutex_);
    textures_.clear();
}

std::size_t TextureCache::size() const {
    std::lock_guard lock(mutex_);
    return textures_.size();
}

}  // namespace eng
