#pragma once

namespace eng {

class QuadBatch;

// An offscreen colour buffer to draw a whole scene into (transitions).
// Its texture's first row is the bottom one, as GL stores it. The batch
// binds it, so that it knows what is bound.
class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // (Re)allocates when the size changed. False when the driver refuses.
    bool ensure(QuadBatch& batch, int width, int height);
    // Binds it and sets the viewport to all of it.
    void bind(QuadBatch& batch);
    unsigned texture() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void release();

    unsigned framebuffer_ = 0;
    unsigned texture_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace eng
