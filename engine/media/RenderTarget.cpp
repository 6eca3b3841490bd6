/*
 * Owns one framebuffer and the texture it draws into, made together by ensure and deleted together
 * by release. Binding goes through the batch, which tracks the current framebuffer. A successful
 * ensure must come before bind: until then the names and sizes are zero, and bind would select the
 * window with an empty viewport.
 */
#include "engine/media/RenderTarget.h"

#include <GLES2/gl2.h>

#include "engine/core/Log.h"
#include "engine/media/QuadBatch.h"

namespace eng {

RenderTarget::~RenderTarget() { release(); }

void RenderTarget::release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
    framebuffer_ = texture_ = 0;
    width_ = height_ = 0;
}

bool RenderTarget::ensure(QuadBatch& batch, int width, int height) {
    if (framebuffer_ && width == width_ && height == height_) return true;
    // Bound again afterwards, unless it is the buffer about to go.
    const unsigned bound = batch.framebuffer() == framebuffer_ ? 0 : batch.framebuffer();
    // Zeroes the size too, so after a failure the early return cannot match and the next call
    // tries again.
    release();
    if (width <= 0 || height <= 0) {
        batch.bindFramebuffer(bound);
        return false;
    }
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // GL's default minifying filter needs mipmaps, which this texture lacks, and ES 2 samples
    // sizes that are not powers of two only with clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer_);
    batch.bindFramebuffer(framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Rebinding comes before the failure branch, so release deletes a framebuffer that is no
    // longer bound.
    batch.bindFramebuffer(bound);
    if (!ok) {
        ENG_LOGE("RenderTarget", "offscreen buffer %dx%d refused", width, height);
        release();
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

void RenderTarget::bind(QuadBatch& batch) {
    batch.bindFramebuffer(framebuffer_);
    batch.setViewport({0, 0, width_, height_});
}

}  // namespace eng
