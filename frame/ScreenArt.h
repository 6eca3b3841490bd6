#pragma once
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteFrame.h"
#include "engine/media/Label.h"

// How the scenes make their nodes and play their effects. A missing image was
// logged where it was looked for; an empty image node keeps the scene whole
// and its timing the same.
class ScreenArt {
public:
    ScreenArt() = delete;

    // Through the image service: "gfx/" + name.
    static eng::Sprite::Ptr image(const std::string& name);
    // The engine's plain sprite from a file under the resource root.
    static eng::Sprite::Ptr picture(const std::string& path);
    // A rectangle of it, in pixels from the image's top-left corner.
    static eng::Sprite::Ptr picture(const std::string& path, eng::Rect rect);
    // A rectangle of a sheet loaded whole through the image cache (origin at
    // the sheet's top left); without the sheet the frame keeps its size.
    static eng::SpriteFrame frame(const std::string& sheet, eng::Rect rect);
    // The games' black labels in "fonts/MarkerFelt.ttf", vertically centred in their box.
    static eng::Label::Ptr label(const std::string& text, float size, eng::Size box,
                                 eng::TextHAlignment align);

    // An effect at gain 1, no loop, its id not kept.
    static void sound(const std::string& name);

    static constexpr const char* kFont = "fonts/MarkerFelt.ttf";
};
