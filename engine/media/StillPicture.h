#pragma once
#include <array>
#include <memory>

#include "engine/core/Canvas.h"
#include "engine/media/Mat4.h"
#include "engine/media/RenderTarget.h"

namespace eng {

// A large opaque picture (a page's background) that stands still, kept as
// the window shows it, so that later frames copy its pixels one to one
// instead of filtering the image again. Copied over the same corners it is
// the same pixels. One picture is kept: the latest that showed twice in a row.
class StillPicture {
public:
    // What decides the pixels: the image, the quad's corners in design
    // points, its texture coordinates, the projection and where the window
    // draws.
    struct Key {
        std::weak_ptr<void> image;
        unsigned texture = 0;
        std::array<float, 8> corners{};
        TexCoords uv;
        Mat4 projection;
        std::array<int, 6> window{};  // viewport x, y, w, h and frame w, h
    };
    enum class Use { Draw, Keep, Copy };

    // Copy when this is the picture kept; Keep when it showed in the frame
    // before too and the kept one was not copied in either frame (draw it
    // and take the window's pixels into target()); otherwise Draw it.
    Use consider(const Key& key, unsigned frame);
    // Called when keeping it failed: nothing is kept.
    void forget();
    RenderTarget& target() { return target_; }

private:
    static bool same(const Key& a, const Key& b);
    Key kept_;
    bool valid_ = false;
    unsigned keptUsed_ = 0;
    Key seen_;
    unsigned seenFrame_ = 0;
    bool seenValid_ = false;
    RenderTarget target_;
};

}  // namespace eng
