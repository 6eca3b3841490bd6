#include "engine/media/GpuTextures.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/media/RenderOptions.h"
#include "engine/media/TextureAtlas.h"

namespace eng {

// What the renderer attaches to a texture.
struct GpuTexture {
    GLuint name = 0;
    unsigned generation = 0;
    // Set when the image lives in a shared atlas page: its cell there.
    TextureAtlas::Placement placed;
    bool packed() const { return placed.cell != nullptr; }
};

namespace {

// GPU copies are tied to the context that made them; a new renderer (a new
// context) uploads again.
unsigned g_generation = 0;

constexpr int kAtlasPageSize = 2048;

bool withinImage(const TexCoords& uv) {
    constexpr float e = 1e-5f;
    const auto in = [](float f) { return f >= -e && f <= 1 + e; };
    return in(uv.u0) && in(uv.v0) && in(uv.u1) && in(uv.v1);
}

}  // namespace

GpuTextures::GpuTextures(const RenderOptions& options) : options_(options) {
    ++g_generation;
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    atlas_ =
        std::make_unique<TextureAtlas>(largest > 0 ? std::min<int>(largest, kAtlasPageSize) : kAtlasPageSize);
}

GpuTextures::~GpuTextures() = default;

std::size_t GpuTextures::atlasPages() const { return atlas_->pageCount(); }

unsigned GpuTextures::name(Texture& texture) { return upload(texture, true).name; }

unsigned GpuTextures::own(Texture& texture) { return ownTexture(texture).name; }

GpuTextures::Sampled GpuTextures::forQuad(Texture& texture, TexCoords uv) {
    const GpuTexture* gpu = &upload(texture, true);
    if (gpu->packed() && !withinImage(uv)) gpu = &ownTexture(texture);
    if (!gpu->packed()) return {gpu->name, uv, false};
    // The image's own coordinates, moved into its cell of the page.
    const TextureAtlas::Placement& c = gpu->placed;
    return {gpu->name,
            {c.u + uv.u0 * c.width, c.v + uv.v0 * c.height, c.u + uv.u1 * c.width, c.v + uv.v1 * c.height},
            true};
}

const GpuTexture& GpuTextures::upload(Texture& texture, bool packable) {
    if (auto* gpu = static_cast<GpuTexture*>(texture.gpuHandle.get());
        gpu && gpu->generation == g_generation) {
        return *gpu;
    }
    auto* gpu = new GpuTexture{0, g_generation, {}};
    const std::vector<std::uint8_t>& pixels = texture.pixels();
    const bool sized = texture.width() > 0 && texture.height() > 0 &&
                       pixels.size() >= static_cast<std::size_t>(texture.width()) * texture.height() * 4;
    // Only images from files share pages: pictures made at run time (text,
    // drawn scenes) come and go too often.
    if (sized && packable && options_.packing && !texture.key().empty()) {
        if (auto placed = atlas_->add(texture.width(), texture.height(), pixels.data())) {
            gpu->placed = std::move(*placed);
            gpu->name = gpu->placed.name;
        }
    }
    if (!gpu->packed()) {
        glGenTextures(1, &gpu->name);
        glBindTexture(GL_TEXTURE_2D, gpu->name);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (sized) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width(), texture.height(), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, pixels.data());
        }
    }
    // The driver holds its own copy now; a file's pixels can be decoded again.
    texture.releasePixels();
    texture.gpuHandle = std::shared_ptr<void>(gpu, [](void* p) {
        auto* t = static_cast<GpuTexture*>(p);
        if (!t->packed() && t->generation == g_generation && SDL_GL_GetCurrentContext()) {
            glDeleteTextures(1, &t->name);
        }
        delete t;
    });
    return *gpu;
}

const GpuTexture& GpuTextures::ownTexture(Texture& texture) {
    const GpuTexture& gpu = upload(texture, false);
    if (!gpu.packed()) return gpu;
    // Wrapped past its edges or drawn as a model: out of the shared page,
    // into a texture of its own that clamps at its own border.
    texture.gpuHandle.reset();
    return upload(texture, false);
}

}  // namespace eng
