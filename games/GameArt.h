#pragma once
#include <string>

#include "engine/core/Sprite.h"
#include "engine/media/Label.h"

// How the games make their nodes. A missing image has been logged by the
// image service or the engine; an empty node keeps the scene whole.
class GameArt {
public:
    GameArt() = delete;

    // Through the image service ("gfx/" put in front).
    static eng::Sprite::Ptr sprite(const std::string& name);
    // Straight from a path under the resource root.
    static eng::Sprite::Ptr picture(const std::string& path);
    // A rectangle of it, in pixels from the image's top-left corner.
    static eng::Sprite::Ptr picture(const std::string& path, eng::Rect rect);
    // The games' black labels in "fonts/MarkerFelt.ttf", vertically centred in their box.
    static eng::Label::Ptr label(const std::string& text, float size, eng::Size box, eng::TextHAlignment align);

    // An effect at gain 1, no loop, its id not kept.
    static void sound(const std::string& name);

    static constexpr const char* kFont = "fonts/MarkerFelt.ttf";
};
