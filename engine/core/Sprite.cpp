#include "engine/core/Sprite.h"

namespace eng {

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite::Ptr Sprite::createWithTexture(const TexturePtr& texture) {
    auto s = Node::create<Sprite>();
    s->setTexture(texture);
    return s;
}

Sprite::Ptr Sprite::createWithTexture(const TexturePtr& texture, Rect rect) {
    auto s = Node::create<Sprite>();
    s->texture_ = texture;
    s->setTextureRect(rect);
    return s;
}

Sprite::Ptr Sprite::createWithSpriteFrame(const SpriteFrame& frame) {
    auto s = Node::create<Sprite>();
    s->setSpriteFrame(frame);
    return s;
}

Sprite::Ptr Sprite::createEmpty() {
    return Node::create<Sprite>();
}

void Sprite::setTexture(const TexturePtr& texture) {
    texture_ = texture;
    frameName_.clear();
    if (texture) {
        setTextureRect({0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())});
    } else {
        setTextureRect({});
    }
}

void Sprite::setTextureRect(Rect rect) {
    rect_ = rect;
    setContentSize({rect.w, rect.h});
}

void Sprite::setSpriteFrame(const SpriteFrame& frame) {
    texture_ = frame.texture;
    frameName_ = frame.name;
    setTextureRect(frame.rect);
}

}  // namespace eng
