#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Canvas.h"
#include "engine/media/Mat4.h"

namespace eng {

struct RenderOptions;

// The only code that sets GL state for a frame: the programs, blending, the
// vertex and index buffers, the scissor, the depth test, the viewport and
// the bound framebuffer. Painters and render targets ask it for a change.
// Pieces are queued until a flush (a whole page frame): uploaded once and
// drawn as runs of one texture and blend mode from offsets into the one
// buffer. A change of state flushes what is queued first, so it applies to
// what is queued after it. Vertex colour is straight (not premultiplied).
class QuadBatch {
public:
    struct Vertex {
        float x, y, z;
        float u, v;
        std::uint8_t r, g, b, a;
    };
    // Pixels, origin bottom-left.
    struct Box {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Box&) const = default;
    };
    // What copies the bound framebuffer's corner of `width` x `height` into
    // the bound texture; the GL call unless a test replaces it.
    using CopyCall = void (*)(int width, int height);

    // Reads the unblended-opaque and plain-white options at each queue.
    explicit QuadBatch(const RenderOptions& options);
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // Needs a current GL context. False (and a log line) when the shaders fail.
    bool init();

    // The window bound with all of its `frame` pixels as the viewport, no
    // scissor, no depth test, blending on, and the colour cleared to black.
    void beginFrame(Box frame);
    void bindFramebuffer(unsigned framebuffer);
    unsigned framebuffer() const { return framebuffer_; }
    void setViewport(Box viewport);
    Box viewport() const { return viewport_; }
    // Clears the colour within the scissor, if any.
    void clear(float r, float g, float b, float a);
    void setScissor(Box box);
    void clearScissor();
    bool scissoring() const { return scissoring_; }
    // Triangles after it are depth tested among themselves only: the depth
    // (and the stencil, so the clear is a plain fill) starts cleared.
    void beginDepth();
    void endDepth();

    void setProjection(const Mat4& mvp);
    const Mat4& projection() const { return projection_; }
    // `opaque`: a picture with no transparency at full opacity, which may go
    // without blending.
    void queue(unsigned texture, const Vertex* vertices, std::size_t vertexCount,
               const std::uint16_t* indices, std::size_t indexCount, BlendMode blend, bool opaque = false);
    // A rectangle (design points) of `texture` spanning uv (u0, v0)-(u1, v1) from its bottom-left corner.
    void queueRect(unsigned texture, Rect rect, float u0, float v0, float u1, float v1, Color4B color,
                   BlendMode blend = BlendMode::Normal);
    void flush();

    // Copies the bound framebuffer's pixels from (0, 0) into `texture` at
    // (0, 0), texel for pixel; false when GL reports an error.
    bool copyFramebuffer(unsigned texture, int width, int height);
    // Null: the GL call again.
    void setCopyCall(CopyCall call);

    unsigned whiteTexture() const { return white_; }
    // Draw calls since the last beginFrame.
    int drawCalls() const { return drawCalls_; }

    static constexpr std::size_t kMaxVertices = 65535;

private:
    struct Program {
        unsigned id = 0;
        int mvp = -1;
    };
    // Indices [first, first + count) of the queue, drawn with one texture and blend.
    struct Run {
        unsigned texture;
        BlendMode blend;
        bool opaque;  // drawn without blending
        bool plain;   // every corner white at full opacity: drawn without the colour
        std::size_t first;
        std::size_t count;
    };

    bool link(Program& program, const char* vertex, const char* fragment);
    void applyBlend(BlendMode blend, bool opaque);

    const RenderOptions& options_;
    Program programs_[2];  // with the vertex colour, and plain
    unsigned vbo_ = 0;
    unsigned ibo_ = 0;
    unsigned white_ = 0;
    std::vector<Run> runs_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    Mat4 projection_;
    unsigned framebuffer_ = 0;
    Box viewport_;
    bool scissoring_ = false;
    int drawCalls_ = 0;
    CopyCall copyCall_;
};

}  // namespace eng
