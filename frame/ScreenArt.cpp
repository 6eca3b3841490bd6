/*
 * Wraps the image, label and effect services so that callers can use a sprite without a null
 * check. Sprites from the image service and from plain paths both pass through orEmpty, which
 * swaps a null for an empty sprite.
 */
#include "frame/ScreenArt.h"

#include "engine/media/SpriteLoader.h"
#include "engine/media/TextureCache.h"
#include "services/OrviAudio.h"
#include "services/OrviRes.h"

namespace {

// The callers set position and scale on the result straight away, so null must not reach them.
eng::Sprite::Ptr orEmpty(eng::Sprite::Ptr sprite) { return sprite ? sprite : eng::Sprite::createEmpty(); }

}  // namespace

eng::Sprite::Ptr ScreenArt::image(const std::string& name) {
    return orEmpty(OrviRes::createSprite(name, false));
}

eng::Sprite::Ptr ScreenArt::picture(const std::string& path) {
    return orEmpty(eng::SpriteLoader::create(path));
}

eng::Sprite::Ptr ScreenArt::picture(const std::string& path, eng::Rect rect) {
    return orEmpty(eng::SpriteLoader::create(path, rect));
}

eng::SpriteFrame ScreenArt::frame(const std::string& sheet, eng::Rect rect) {
    return {eng::TextureCache::getInstance().addImage(sheet), rect, {}};
}

eng::Label::Ptr ScreenArt::label(const std::string& text, float size, eng::Size box,
                                 eng::TextHAlignment align) {
    auto l = eng::Label::createWithTTF(text, kFont, size, box, align, eng::TextVAlignment::Center);
    l->setColor({0, 0, 0});
    return l;
}

void ScreenArt::sound(const std::string& name) { OrviAudio::playEffect(name, 1.0f, false, false); }
