/*
 * Makes the games' sprites and labels and plays their effects, holding no state of its own. The
 * three sprite makers replace a null result with an empty sprite, so callers can use it untested.
 */
#include "games/GameArt.h"

#include "engine/media/SpriteLoader.h"
#include "services/OrviAudio.h"
#include "services/OrviRes.h"

eng::Sprite::Ptr GameArt::sprite(const std::string& name) {
    auto s = OrviRes::createSprite(name, false);
    return s ? s : eng::Sprite::createEmpty();
}

eng::Sprite::Ptr GameArt::picture(const std::string& path) {
    auto s = eng::SpriteLoader::create(path);
    return s ? s : eng::Sprite::createEmpty();
}

eng::Sprite::Ptr GameArt::picture(const std::string& path, eng::Rect rect) {
    auto s = eng::SpriteLoader::create(path, rect);
    return s ? s : eng::Sprite::createEmpty();
}

eng::Label::Ptr GameArt::label(const std::string& text, float size, eng::Size box, eng::TextHAlignment align) {
    auto l = eng::Label::createWithTTF(text, kFont, size, box, align, eng::TextVAlignment::Center);
    l->setColor({0, 0, 0});
    return l;
}

void GameArt::sound(const std::string& name) { OrviAudio::playEffect(name, 1.0f, false, false); }
