#pragma once
#include "engine/core/Geometry.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteFrame.h"

// How the framing scenes make their pictures. A missing picture was logged
// where it was looked for; an empty image node keeps the scene whole and its
// timing the same.
class SceneArt {
public:
    SceneArt() = delete;

    // Through the image service: "gfx/" + name.
    static eng::Sprite::Ptr image(const char* name);
    // The engine's plain sprite from a file under the resource root.
    static eng::Sprite::Ptr plain(const char* path);
    // A rectangle of a sheet loaded whole through the image cache (origin at
    // the sheet's top left); without the sheet the frame keeps its size.
    static eng::SpriteFrame frame(const char* sheet, eng::Rect rect);
};
