#pragma once
#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Texture.h"

namespace eng {

// A rectangle of a texture, in pixels measured from the image's top-left corner.
struct SpriteFrame {
    TexturePtr texture;
    Rect rect;  // x, y from the top-left of the texture; w, h in pixels
    std::string name;

    bool valid() const { return texture != nullptr; }
};

using SpriteFramePtr = std::shared_ptr<SpriteFrame>;

}  // namespace eng
