#pragma once
#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"

namespace eng {

// A bar that shows part of a sprite by a percentage (0-100). The midpoint
// (fractions of the box) is where the bar grows from; the change rate says
// which axes grow with the percentage (1) and which are always full (0).
// The default fills from left to right. It draws the part barRect() of its
// sprite's picture, cut rather than squashed, tinted with its own colour and
// opacity; at 0 % nothing.
class ProgressTimer : public Node {
public:
    using Ptr = std::shared_ptr<ProgressTimer>;

    static Ptr create(const Sprite::Ptr& sprite);
    bool init() override;
    std::string typeName() const override { return "ProgressTimer"; }

    const Sprite::Ptr& getSprite() const { return sprite_; }
    void setSprite(const Sprite::Ptr& sprite);
    void setMidpoint(Vec2 midpoint);
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 rate);
    Vec2 getBarChangeRate() const { return rate_; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }

    // The shown part of the content box, in the node's own coordinates.
    Rect barRect() const;
    void draw(Canvas& canvas, const Transform& world) const override;

private:
    Sprite::Ptr sprite_;
    Vec2 midpoint_{0, 0};
    Vec2 rate_{1, 0};
    float percentage_ = 0;
};

}  // namespace eng
