/*
 * Opens a font once per path and pixel size and hands out the same pointer afterwards, with
 * failures kept as null entries. get() does the opening under one mutex, which also guards the
 * observer and the set of reported paths; canOpen() and isDamaged() call it at size 12 without
 * holding the lock themselves. clear() closes the open fonts, so pointers handed out earlier must
 * not be used after it.
 */
#include "engine/media/FontCache.h"

#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/system/FileUtils.h"

namespace eng {

namespace {

// Letters every text font inks; a font that has some of them but draws none is broken.
bool drawsInk(TTF_Font* font) {
    std::string probe;
    for (const char c : std::string("AHaeo")) {
        if (TTF_GlyphIsProvided32(font, static_cast<Uint32>(c))) probe += c;
    }
    if (probe.empty()) return true;  // not a Latin font: nothing to judge by
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, probe.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) return false;
    bool ink = false;
    SDL_LockSurface(glyphs);
    for (int y = 0; y < glyphs->h && !ink; ++y) {
        const auto* row = static_cast<const Uint32*>(
            static_cast<const void*>(static_cast<const Uint8*>(glyphs->pixels) + y * glyphs->pitch));
        // Blended text is rendered as 32-bit pixels, so one pixel with a non-zero alpha counts as
        // ink and ends both loops.
        for (int x = 0; x < glyphs->w && !ink; ++x) ink = (row[x] & glyphs->format->Amask) != 0;
    }
    SDL_UnlockSurface(glyphs);
    SDL_FreeSurface(glyphs);
    return ink;
}

}  // namespace

FontCache& FontCache::getInstance() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() { clear(); }

_TTF_Font* FontCache::get(const std::string& path, int pixelSize) {
    if (path.empty() || pixelSize <= 0) return nullptr;
    std::lock_guard lock(mutex_);
    // Runs with the lock held, so the observer must not call back into the cache.
    if (observer_) observer_(path);
    const auto key = std::make_pair(path, pixelSize);
    // A null found here is a remembered failure: a bad font is not opened again until clear().
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        ENG_LOGE("FontCache", "font engine: %s", TTF_GetError());
        return nullptr;
    }
    const std::string full = FileUtils::getInstance().fullPathForFilename(path);
    TTF_Font* font = TTF_OpenFont(full.c_str(), pixelSize);
    std::string why = font ? std::string() : TTF_GetError();
    if (font && !drawsInk(font)) {
        TTF_CloseFont(font);
        font = nullptr;
        why = "its letters draw nothing (cut off?)";
    }
    // A failure is remembered too, and reported once for all sizes.
    if (!font && reported_.insert(path).second)
        ENG_LOGE("FontCache", "font %s: %s", full.c_str(), why.c_str());
    fonts_[key] = font;
    return font;
}

void FontCache::setRequestObserver(RequestObserver observer) {
    std::lock_guard lock(mutex_);
    observer_ = std::move(observer);
}

bool FontCache::canOpen(const std::string& path) {
    return FileUtils::getInstance().isFileExist(path) && get(path, 12) != nullptr;
}

bool FontCache::isDamaged(const std::string& path) {
    return FileUtils::getInstance().isFileExist(path) && get(path, 12) == nullptr;
}

void FontCache::clear() {
    std::lock_guard lock(mutex_);
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    fonts_.clear();
    // After this a font that still fails is logged again.
    reported_.clear();
}

}  // namespace eng
