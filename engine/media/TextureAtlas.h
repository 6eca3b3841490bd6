#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace eng {

// Small images share a few large GL textures, so that pictures drawn one
// after another with different images still go out in one draw call. Each
// image sits in its own cell with its edge pixels repeated once around it,
// so filtering at its border sees what clamping its own texture would.
// Needs the GL context current.
class TextureAtlas {
public:
    // Where an image went: its page's GL name and the cell in page units,
    // (u, v) of its top-left texel corner and its size. Holding `cell`
    // keeps the place taken; dropping the last holder frees it.
    struct Placement {
        unsigned name = 0;
        float u = 0, v = 0, width = 0, height = 0;
        std::shared_ptr<void> cell;
    };

    // Images larger than this on either side keep a texture of their own.
    static constexpr int kLargestSide = 512;

    explicit TextureAtlas(int pageSize);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    static bool takes(int width, int height);
    // Uploads RGBA rows (first at the top) into a page with room, opening
    // one when none has; nothing for an image it does not take.
    std::optional<Placement> add(int width, int height, const std::uint8_t* rgba);
    std::size_t pageCount() const { return pages_.size(); }
    int pageSize() const { return pageSize_; }

private:
    struct Page;
    int pageSize_;
    std::vector<std::shared_ptr<Page>> pages_;
    std::vector<std::uint8_t> scratch_;
};

}  // namespace eng
