/*
 * Joins the two caches to Sprite: paths go through the TextureCache and frame names through the
 * SpriteFrameCache, and the result builds a new sprite or is set on an existing one. Frame names
 * are looked up only among atlases already loaded, so the atlas has to be added first.
 */
#include "engine/media/SpriteLoader.h"

#include "engine/core/Log.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/TextureCache.h"

namespace eng {

Sprite::Ptr SpriteLoader::create(const std::string& path) {
    TexturePtr texture = TextureCache::getInstance().addImage(path);
    return texture ? Sprite::createWithTexture(texture) : nullptr;
}

Sprite::Ptr SpriteLoader::create(const std::string& path, Rect rect) {
    TexturePtr texture = TextureCache::getInstance().addImage(path);
    return texture ? Sprite::createWithTexture(texture, rect) : nullptr;
}

Sprite::Ptr SpriteLoader::createWithFrameName(const std::string& name) {
    SpriteFramePtr frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (!frame) {
        ENG_LOGE("SpriteLoader", "no frame named %s", name.c_str());
        return nullptr;
    }
    return Sprite::createWithSpriteFrame(*frame);
}

// The sprite is touched only once the texture is there, so after a failure it still shows what it
// did before. initWithFrameName keeps the same rule.
bool SpriteLoader::initWithFile(Sprite& sprite, const std::string& path) {
    TexturePtr texture = TextureCache::getInstance().addImage(path);
    if (!texture) return false;
    sprite.setTexture(texture);
    return true;
}

bool SpriteLoader::initWithFrameName(Sprite& sprite, const std::string& name) {
    SpriteFramePtr frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (!frame) {
        ENG_LOGE("SpriteLoader", "no frame named %s", name.c_str());
        return false;
    }
    sprite.setSpriteFrame(*frame);
    return true;
}

}  // namespace eng
