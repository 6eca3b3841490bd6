#pragma once
#include "engine/media/RenderTarget.h"

namespace eng {

class FrameDrawer;
class QuadBatch;
class Transition;
struct RenderOptions;

// Draws both sides of a running transition in the drawer's frame: fade
// through black, 3D page turn (scenes drawn to textures, perspective, depth
// test) and tile fade. With the page-turn bands on, a page turn draws each
// page only where it can show; off, every pass covers the whole window.
class TransitionPainter {
public:
    TransitionPainter(FrameDrawer& drawer, QuadBatch& batch, const RenderOptions& options)
        : drawer_(drawer), batch_(batch), options_(options) {}
    void draw(const Transition& transition);

private:
    void fade(const Transition& t);
    void tileFade(const Transition& t);
    void pageTurn(const Transition& t);

    FrameDrawer& drawer_;
    QuadBatch& batch_;
    const RenderOptions& options_;
    RenderTarget target_;
};

}  // namespace eng
