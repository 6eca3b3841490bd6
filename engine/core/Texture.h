#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// Decoded image pixels (RGBA, 8 bits a channel, first row at the top).
// The renderer attaches its GPU copy lazily through `gpuHandle`.
class Texture {
public:
    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string key = {});

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    const std::string& key() const { return key_; }
    // No pixel is transparent (an image without alpha, e.g. a JPEG).
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }

    // Owned by the renderer; released with the texture.
    std::shared_ptr<void> gpuHandle;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::string key_;
    bool opaque_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace eng
