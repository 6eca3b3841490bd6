#pragma once
#include <string_view>

namespace eng {

// The renderer's speed-ups. Each draws the same pixels as drawing without
// it, so each can be switched off to compare. Two of them save fill at a
// cost a GPU feels and a software rasteriser does not: they are on only
// where the GL is one.
struct RenderOptions {
    // Small images from files share atlas pages: fewer texture switches.
    bool packing = true;
    // A large still opaque picture is kept as the window shows it and copied
    // one to one in later frames (a window-sized copy and a read-back from
    // the window, which a tiling GPU pays for with a resolve).
    bool keptBackground = true;
    // A page turn draws each page only in the bands where it can show (each
    // band walks the tree again: more submissions for fill a GPU does not feel).
    bool pageTurnBands = true;
    // Pictures without transparency at full opacity are drawn without blending.
    bool unblendedOpaque = true;
    // Pieces in plain white go through a program without the vertex colour.
    bool plainWhiteProgram = true;

    // The defaults for the GL that names itself `glRenderer` (GL_RENDERER).
    static RenderOptions forRenderer(std::string_view glRenderer);
    // A renderer that rasterises on the processor, by its name.
    static bool softwareRasteriser(std::string_view glRenderer);

    bool operator==(const RenderOptions&) const = default;
};

}  // namespace eng
