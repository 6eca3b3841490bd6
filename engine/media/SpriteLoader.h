#pragma once
#include <string>

#include "engine/core/Sprite.h"

namespace eng {

// Image nodes from files (through the TextureCache) and from named atlas
// frames (through the SpriteFrameCache). Null or false when the image is missing.
class SpriteLoader {
public:
    static Sprite::Ptr create(const std::string& path);
    // rect in pixels from the image's top-left corner.
    static Sprite::Ptr create(const std::string& path, Rect rect);
    static Sprite::Ptr createWithFrameName(const std::string& name);
    // Re-points an existing node; its placement, opacity and mirroring stay.
    static bool initWithFile(Sprite& sprite, const std::string& path);
    static bool initWithFrameName(Sprite& sprite, const std::string& name);
};

}  // namespace eng
