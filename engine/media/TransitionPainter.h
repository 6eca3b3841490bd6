#pragma once
#include "engine/media/RenderTarget.h"

namespace eng {

class Renderer;
class Transition;

// Draws both sides of a running transition: fade through black, 3D page
// turn (scenes drawn to textures, perspective, depth test) and tile fade.
class TransitionPainter {
public:
    explicit TransitionPainter(Renderer& renderer) : renderer_(renderer) {}
    void draw(const Transition& transition);
    // On by default: a page turn draws each page only where it can show.
    // Off, every pass covers the whole window (the reference it must match).
    static void setClipping(bool on) { clipping_ = on; }

private:
    void fade(const Transition& t);
    void tileFade(const Transition& t);
    void pageTurn(const Transition& t);

    static bool clipping_;
    Renderer& renderer_;
    RenderTarget target_;
};

}  // namespace eng
