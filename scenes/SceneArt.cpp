/*
 * Loads pictures for the framing scenes; both sprite makers turn a null result into an empty
 * sprite, so callers can place and animate what they get without a null check.
 */
#include "scenes/SceneArt.h"

#include "engine/media/SpriteLoader.h"
#include "engine/media/TextureCache.h"
#include "services/OrviRes.h"

eng::Sprite::Ptr SceneArt::image(const char* name) {
    auto sprite = OrviRes::createSprite(name, false);
    return sprite ? sprite : eng::Sprite::createEmpty();
}

eng::Sprite::Ptr SceneArt::plain(const char* path) {
    auto sprite = eng::SpriteLoader::create(path);
    return sprite ? sprite : eng::Sprite::createEmpty();
}

eng::SpriteFrame SceneArt::frame(const char* sheet, eng::Rect rect) {
    return {eng::TextureCache::getInstance().addImage(sheet), rect, {}};
}
