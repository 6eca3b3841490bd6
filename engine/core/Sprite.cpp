/*
 * Holds a texture and a pixel rectangle and draws that part in the content box. The texture and
 * frame setters end in setTextureRect(), which keeps the content size equal to the rectangle.
 * draw() gets its coordinates from texCoords(), which also serves nodes that draw only part of the
 * picture.
 */
#include "engine/core/Sprite.h"

#include <utility>

namespace eng {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Sprite::Ptr Sprite::createWithTexture(const TexturePtr& texture) {
    auto s = Node::create<Sprite>();
    s->setTexture(texture);
    return s;
}

Sprite::Ptr Sprite::createWithTexture(const TexturePtr& texture, Rect rect) {
    auto s = Node::create<Sprite>();
    // Assigned directly because setTexture() would first select the whole picture.
    s->texture_ = texture;
    s->setTextureRect(rect);
    return s;
}

Sprite::Ptr Sprite::createWithSpriteFrame(const SpriteFrame& frame) {
    auto s = Node::create<Sprite>();
    s->setSpriteFrame(frame);
    return s;
}

Sprite::Ptr Sprite::createEmpty() { return Node::create<Sprite>(); }

void Sprite::setTexture(const TexturePtr& texture) {
    texture_ = texture;
    // A picture set by texture belongs to no named frame, so the old name must not linger.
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

bool Sprite::texCoords(TexCoords& out) const {
    const Rect r = rect_;
    if (!texture_ || r.empty() || texture_->width() <= 0 || texture_->height() <= 0) return false;
    const float tw = static_cast<float>(texture_->width()), th = static_cast<float>(texture_->height());
    // A frame of a sheet stops half a texel short of its edges, so filtering
    // never pulls in the neighbouring frame.
    const bool whole = r.x <= 0 && r.y <= 0 && r.w >= tw && r.h >= th;
    const float inset = whole ? 0.0f : 0.5f;
    // v0 is the lower edge, since the rectangle counts down from the top. Rectangle (10, 20, 30,
    // 40) in a 100 x 100 texture gives u 0.105 to 0.395 and v 0.595 to 0.205.
    out = {(r.x + inset) / tw, (r.y + r.h - inset) / th, (r.x + r.w - inset) / tw, (r.y + inset) / th};
    if (flippedX_) std::swap(out.u0, out.u1);
    if (flippedY_) std::swap(out.v0, out.v1);
    return true;
}

void Sprite::draw(Canvas& canvas, const Transform& world) const {
    TexCoords uv;
    if (!texCoords(uv)) return;
    const Size box = getContentSize();
    canvas.drawQuad(world, {0, 0, box.width, box.height}, texture_.get(), uv, getDisplayedColor4());
}

}  // namespace eng
