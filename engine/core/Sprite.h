#pragma once
#include "engine/core/Canvas.h"
#include "engine/core/Node.h"
#include "engine/core/SpriteFrame.h"

namespace eng {

// An image node: a texture rectangle drawn in its content box. Anchor at the
// centre by default. Mirroring flips the picture inside its box.
class Sprite : public Node {
public:
    using Ptr = std::shared_ptr<Sprite>;

    Sprite();
    static Ptr createWithTexture(const TexturePtr& texture);
    static Ptr createWithTexture(const TexturePtr& texture, Rect rect);
    static Ptr createWithSpriteFrame(const SpriteFrame& frame);
    // An empty image node: no texture, no size.
    static Ptr createEmpty();

    std::string typeName() const override { return "Sprite"; }

    // Changing the texture or frame keeps position, anchor, scale, rotation,
    // opacity and mirroring; the content size becomes the rectangle's.
    void setTexture(const TexturePtr& texture);
    void setTextureRect(Rect rect);
    void setSpriteFrame(const SpriteFrame& frame);
    SpriteFrame getSpriteFrame() const { return {texture_, rect_, frameName_}; }
    const TexturePtr& getTexture() const { return texture_; }
    Rect getTextureRect() const { return rect_; }
    const std::string& getFrameName() const { return frameName_; }

    void setFlippedX(bool f) { flippedX_ = f; }
    bool isFlippedX() const { return flippedX_; }
    void setFlippedY(bool f) { flippedY_ = f; }
    bool isFlippedY() const { return flippedY_; }

    // Where the texture rectangle lies in the texture, mirrored as set. False
    // when there is nothing to show.
    bool texCoords(TexCoords& out) const;
    void draw(Canvas& canvas, const Transform& world) const override;

private:
    TexturePtr texture_;
    Rect rect_;
    std::string frameName_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace eng
