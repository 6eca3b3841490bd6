#pragma once
#include <cstddef>
#include <memory>

#include "engine/core/Canvas.h"
#include "engine/core/Texture.h"

namespace eng {

struct RenderOptions;
class TextureAtlas;
struct GpuTexture;

// The GL copies of textures, made on first use. Small images from files
// share atlas pages while packing is on; a texture made while it is off
// keeps a texture of its own. Needs the GL context current.
class GpuTextures {
public:
    // Where a quad samples its texture.
    struct Sampled {
        unsigned name = 0;
        TexCoords uv;
        bool packed = false;  // in a shared page
    };

    // Reads the packing option at each upload.
    explicit GpuTextures(const RenderOptions& options);
    ~GpuTextures();
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;

    // The GL name (a shared page's, when packed).
    unsigned name(Texture& texture);
    // The name and coordinates that show `uv` of the texture: in its page's
    // cell, unless they reach past the image, which its own texture clamps.
    Sampled forQuad(Texture& texture, TexCoords uv);
    // A texture of its own (models).
    unsigned own(Texture& texture);
    std::size_t atlasPages() const;

private:
    const GpuTexture& upload(Texture& texture, bool packable);
    const GpuTexture& ownTexture(Texture& texture);

    const RenderOptions& options_;
    std::unique_ptr<TextureAtlas> atlas_;
};

}  // namespace eng
