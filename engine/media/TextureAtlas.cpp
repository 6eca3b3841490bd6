/*
 * Packs small RGBA images into shared square GL textures and reports where each one landed. A
 * request tries the open pages in order, opens another when none has room, then uploads the image
 * with a one-texel border. The returned handle keeps its page's bookkeeping alive and gives the
 * cell back when the last copy goes, while the pages themselves stay open as long as the atlas
 * lives.
 */
#include "engine/media/TextureAtlas.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/media/AtlasPacker.h"

namespace eng {

struct TextureAtlas::Page {
    GLuint name = 0;
    AtlasPacker packer;
    explicit Page(int size) : packer(size, 1) {}
};

TextureAtlas::TextureAtlas(int pageSize) : pageSize_(pageSize) {}

TextureAtlas::~TextureAtlas() {
    // Cells still held by textures only keep their page's bookkeeping; the
    // GL side goes with the atlas (a new renderer uploads again).
    const bool current = SDL_GL_GetCurrentContext() != nullptr;
    for (const auto& page : pages_) {
        // GL calls need a current context, so without one the names are dropped undeleted.
        if (current && page->name) glDeleteTextures(1, &page->name);
        page->name = 0;
    }
}

bool TextureAtlas::takes(int width, int height) {
    return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

std::optional<TextureAtlas::Placement> TextureAtlas::add(int width, int height, const std::uint8_t* rgba) {
    // The border needs two extra texels each way: a 512 wide image fits only in a page of at least
    // 514.
    if (!takes(width, height) || !rgba || width + 2 > pageSize_ || height + 2 > pageSize_)
        return std::nullopt;
    std::shared_ptr<Page> page;
    std::optional<AtlasPacker::Cell> cell;
    for (const auto& p : pages_) {
        if ((cell = p->packer.place(width, height))) {
            page = p;
            break;
        }
    }
    if (!page) {
        page = std::make_shared<Page>(pageSize_);
        cell = page->packer.place(width, height);
        // Nothing has been created in GL yet, so returning here leaves no texture behind.
        if (!cell) return std::nullopt;
        glGenTextures(1, &page->name);
        glBindTexture(GL_TEXTURE_2D, page->name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pageSize_, pageSize_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        pages_.push_back(page);
    }
    // The image with its edge rows and columns repeated once around it.
    const int w = width + 2, h = height + 2;
    scratch_.resize(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Clamping repeats the edges: for height 3, rows 0 to 4 read source rows 0, 0, 1, 2, 2.
        const int sy = std::clamp(y - 1, 0, height - 1);
        const std::uint8_t* src = rgba + static_cast<std::size_t>(sy) * width * 4;
        std::uint8_t* dst = scratch_.data() + static_cast<std::size_t>(y) * w * 4;
        std::memcpy(dst, src, 4);
        std::memcpy(dst + 4, src, static_cast<std::size_t>(width) * 4);
        std::memcpy(dst + static_cast<std::size_t>(w - 1) * 4, src + static_cast<std::size_t>(width - 1) * 4,
                    4);
    }
    glBindTexture(GL_TEXTURE_2D, page->name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, cell->x - 1, cell->y - 1, w, h, GL_RGBA, GL_UNSIGNED_BYTE,
                    scratch_.data());
    // Keeps the buffer for reuse up to 1 MiB: a 510 x 510 image needs exactly that and stays, 512
    // x 512 needs 1056784 bytes and is freed.
    if (scratch_.size() > (1u << 20)) std::vector<std::uint8_t>().swap(scratch_);

    const float size = static_cast<float>(pageSize_);
    Placement placed;
    placed.name = page->name;
    // Measured from the image itself, not its border: x 256 in a 1024 page gives u 0.25.
    placed.u = static_cast<float>(cell->x) / size;
    placed.v = static_cast<float>(cell->y) / size;
    placed.width = static_cast<float>(width) / size;
    placed.height = static_cast<float>(height) / size;
    // The deleter captures the page, so a cell released after the atlas is gone still finds its
    // packer.
    placed.cell = std::shared_ptr<void>(new AtlasPacker::Cell(*cell), [page](void* p) {
        auto* c = static_cast<AtlasPacker::Cell*>(p);
        page->packer.release(*c);
        delete c;
    });
    return placed;
}

}  // namespace eng
