#include "engine/media/FontCache.h"

#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/system/FileUtils.h"

namespace eng {

FontCache& FontCache::getInstance() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() {
    clear();
}

_TTF_Font* FontCache::get(const std::string& path, int pixelSize) {
    if (path.empty() || pixelSize <= 0) return nullptr;
    std::lock_guard lock(mutex_);
    const auto key = std::make_pair(path, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        ENG_LOGE("FontCache", "font engine: %s", TTF_GetError());
        return nullptr;
    }
    const std::string full = FileUtils::getInstance().fullPathForFilename(path);
    TTF_Font* font = TTF_OpenFont(full.c_str(), pixelSize);
    if (!font) ENG_LOGE("FontCache", "font %s: %s", full.c_str(), TTF_GetError());
    // A failure is remembered too, so a missing font is reported once.
    fonts_[key] = font;
    return font;
}

bool FontCache::canOpen(const std::string& path) {
    return FileUtils::getInstance().isFileExist(path) && get(path, 12) != nullptr;
}

void FontCache::clear() {
    std::lock_guard lock(mutex_);
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    fonts_.clear();
}

}  // namespace eng
