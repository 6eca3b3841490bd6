/*
 * Turns a percentage, a midpoint and a change rate into a sub-rectangle of the content box, then
 * cuts the sprite's texture coordinates at the same fractions. The sprite only supplies the size,
 * texture and coordinates; its own position and colour play no part in the drawing. The setters
 * clamp their input, so barRect() can compute without checks.
 */
#include "engine/core/ProgressTimer.h"

#include <algorithm>

namespace eng {

namespace {

Vec2 clampUnit(Vec2 v) { return {std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)}; }

}  // namespace

ProgressTimer::Ptr ProgressTimer::create(const Sprite::Ptr& sprite) {
    auto bar = Node::create<ProgressTimer>();
    if (bar) bar->setSprite(sprite);
    return bar;
}

bool ProgressTimer::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void ProgressTimer::setSprite(const Sprite::Ptr& sprite) {
    // The size is copied at this moment, so a later change of the sprite's rectangle does not
    // resize the bar.
    sprite_ = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size{});
}

void ProgressTimer::setMidpoint(Vec2 midpoint) { midpoint_ = clampUnit(midpoint); }

void ProgressTimer::setBarChangeRate(Vec2 rate) { rate_ = clampUnit(rate); }

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

// For a 200 x 20 box at 25 % with rate (1, 0), fx is 0.25 and fy is 1: midpoint x 0 gives x 0 and
// width 50, midpoint x 0.5 gives x 75 and the same width.
Rect ProgressTimer::barRect() const {
    const float shown = percentage_ / 100.0f;
    // Along an axis that grows, the shown fraction is the percentage; the
    // part left out is split around the midpoint.
    const float fx = 1 - rate_.x * (1 - shown);
    const float fy = 1 - rate_.y * (1 - shown);
    const Size size = getContentSize();
    return {midpoint_.x * (1 - fx) * size.width, midpoint_.y * (1 - fy) * size.height, fx * size.width,
            fy * size.height};
}

void ProgressTimer::draw(Canvas& canvas, const Transform& world) const {
    TexCoords full;
    if (!sprite_ || !sprite_->texCoords(full)) return;
    const Rect shown = barRect();
    const Size size = getContentSize();
    if (shown.empty() || size.width <= 0 || size.height <= 0) return;
    // The picture's coordinates cut at the same fractions as the box.
    auto along = [](float from, float to, float f) { return from + (to - from) * f; };
    const float left = shown.x / size.width, right = (shown.x + shown.w) / size.width;
    const float bottom = shown.y / size.height, top = (shown.y + shown.h) / size.height;
    // A mirrored sprite has u0 above u1; interpolating between them keeps the mirroring while the
    // bar still grows from the same side.
    const TexCoords part{along(full.u0, full.u1, left), along(full.v0, full.v1, bottom),
                         along(full.u0, full.u1, right), along(full.v0, full.v1, top)};
    canvas.drawQuad(world, shown, sprite_->getTexture().get(), part, getDisplayedColor4());
}

}  // namespace eng
