#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Canvas.h"
#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/media/Mat4.h"
#include "engine/media/RenderTarget.h"

namespace eng {

class Transition;
class StillPicture;
class TextureAtlas;
struct GpuTexture;

// GL ES 2 drawing of the node tree: every visible node draws itself onto the
// renderer as a Canvas, in draw order. Vertex colour is straight (not
// premultiplied); textures keep straight alpha. Consecutive pieces with one
// texture and one blend mode go out in one draw call; the pieces queued
// until a flush (a whole page frame) are uploaded once and drawn as runs
// from offsets into the one buffer.
class Renderer : public Canvas {
public:
    struct Vertex {
        float x, y, z;
        float u, v;
        std::uint8_t r, g, b, a;
    };

    Renderer();
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Needs a current GL context. False (and a log line) when the shaders fail.
    bool init();

    // Clears the window (bars black) and draws the Director's running scene,
    // or both sides of its transition, into the View's viewport.
    void drawFrame();
    // Draws a tree with the design-space projection into the bound target.
    void drawTree(Node& root);
    // Draws a tree into a target of the viewport's pixel size.
    void drawTreeInto(Node& root, RenderTarget& target);
    int drawCallsLastFrame() const { return lastDrawCalls_; }
    // Large still pictures kept or copied from their kept pixels in the last frame.
    int stillCopiesLastFrame() const { return lastStillCopies_; }

    // Lower level, for transitions: pieces in the current projection.
    void setProjection(const Mat4& mvp);
    const Mat4& designProjection() const { return designProjection_; }
    void submit(unsigned texture, const Vertex* vertices, std::size_t vertexCount,
                const std::uint16_t* indices, std::size_t indexCount, BlendMode blend = BlendMode::Normal);
    // A rectangle (design points) of `texture` spanning uv (u0, v0)-(u1, v1) from its bottom-left corner.
    void submitQuad(unsigned texture, Rect rect, float u0, float v0, float u1, float v1, Color4B color,
                    BlendMode blend = BlendMode::Normal);
    void flush();

    // Canvas
    void drawQuad(const Transform& transform, Rect quad, Texture* texture, TexCoords uv, Color4B color,
                  BlendMode blend) override;
    void drawMesh(const Transform& transform, std::span<const MeshVertex> vertices,
                  std::span<const std::uint16_t> indices, Texture* texture, Color4B color) override;
    unsigned whiteTexture() const { return white_; }
    // The GL name of a texture, uploaded on first use. Small images from
    // files share atlas pages (the name is their page's).
    unsigned textureName(Texture& texture);
    // Off, every image uploaded from then on gets a texture of its own (for
    // comparisons); on by default.
    void setPacking(bool on) { packing_ = on; }
    std::size_t atlasPages() const;
    // Restores the window as the target with the View's viewport.
    void bindWindow();

private:
    const GpuTexture& upload(Texture& texture, bool packable);
    const GpuTexture& ownTexture(Texture& texture);
    bool drawStill(const Transform& world, Rect quad, const Texture& texture, unsigned name, TexCoords uv);
    void visit(Node& node, const Transform& parent);
    void drawTextured(const Transform& world, Rect quad, unsigned texture, TexCoords uv, Color4B color,
                      BlendMode blend, bool opaque = false);
    void queue(unsigned texture, const Vertex* vertices, std::size_t vertexCount,
               const std::uint16_t* indices, std::size_t indexCount, BlendMode blend, bool opaque);
    void applyBlend(BlendMode blend, bool opaque);

    // Indices [first, first + count) of the queue, drawn with one texture and blend.
    struct Run {
        unsigned texture;
        BlendMode blend;
        bool opaque;  // a picture with no transparency at full opacity: drawn without blending
        bool plain;   // every corner white at full opacity: drawn without the colour
        std::size_t first;
        std::size_t count;
    };

    struct Program {
        unsigned id = 0;
        int mvp = -1;
    };
    bool link(Program& program, const char* vertex, const char* fragment);
    Program programs_[2];  // with the vertex colour, and plain
    unsigned vbo_ = 0;
    unsigned ibo_ = 0;
    unsigned white_ = 0;
    std::vector<Run> runs_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    Mat4 designProjection_;
    int drawCalls_ = 0;
    int lastDrawCalls_ = 0;
    int stillCopies_ = 0;
    int lastStillCopies_ = 0;
    unsigned frameNumber_ = 0;
    bool intoWindow_ = true;
    Mat4 projection_;
    std::unique_ptr<StillPicture> still_;
    bool packing_ = true;
    std::unique_ptr<TextureAtlas> atlas_;
    std::unique_ptr<class TransitionPainter> transitions_;
};

}  // namespace eng
