#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/Canvas.h"
#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/core/View.h"
#include "engine/media/Mat4.h"

namespace eng {

class GpuTextures;
class QuadBatch;
class RenderTarget;
class StillPicture;
class TransitionPainter;
struct RenderOptions;

// Draws a frame of a scene through the batch: every visible node draws
// itself onto it as a Canvas, in draw order; a transition's painter draws
// both of its sides. Textures keep straight alpha.
class FrameDrawer : public Canvas {
public:
    // Reads the options at each use; turns the kept background off when the
    // GL cannot copy from the window.
    FrameDrawer(QuadBatch& batch, GpuTextures& textures, RenderOptions& options);
    ~FrameDrawer() override;
    FrameDrawer(const FrameDrawer&) = delete;
    FrameDrawer& operator=(const FrameDrawer&) = delete;

    // Clears the window (bars black) and draws `scene`, or both sides of a
    // transition, into the view's viewport.
    void draw(Scene* scene, const View& view);
    // The frame's view; for painters while a frame is drawn.
    const View& view() const { return *view_; }
    // Draws a tree with the design-space projection into what is bound.
    void drawTree(Node& root);
    // Draws a tree into a target of the viewport's pixel size, then binds the window again.
    void drawTreeInto(Node& root, RenderTarget& target);
    const Mat4& designProjection() const { return designProjection_; }
    // Large still pictures kept or copied from their kept pixels in the last frame.
    int stillCopiesLastFrame() const { return lastStillCopies_; }
    // Nothing kept: the next frames draw the background as ever.
    void forgetStill();

    // Canvas
    void drawQuad(const Transform& transform, Rect quad, Texture* texture, TexCoords uv, Color4B color,
                  BlendMode blend) override;
    void drawMesh(const Transform& transform, std::span<const MeshVertex> vertices,
                  std::span<const std::uint16_t> indices, Texture* texture, Color4B color) override;

private:
    void bindWindow();
    bool drawStill(const Transform& world, Rect quad, const Texture& texture, unsigned name, TexCoords uv);
    void visit(Node& node, const Transform& parent);
    void drawTextured(const Transform& world, Rect quad, unsigned texture, TexCoords uv, Color4B color,
                      BlendMode blend, bool opaque = false);

    QuadBatch& batch_;
    GpuTextures& textures_;
    RenderOptions& options_;
    const View* view_ = nullptr;
    Mat4 designProjection_;
    int stillCopies_ = 0;
    int lastStillCopies_ = 0;
    unsigned frameNumber_ = 0;
    bool intoWindow_ = true;
    std::unique_ptr<StillPicture> still_;
    std::unique_ptr<TransitionPainter> transitions_;
};

}  // namespace eng
