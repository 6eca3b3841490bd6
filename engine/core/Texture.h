#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

// Decoded image pixels (RGBA, 8 bits a channel, first row at the top).
// The renderer attaches its GPU copy lazily through `gpuHandle`.
class Texture {
public:
    // Decodes the file a texture came from again (its key), or gives nothing.
    using Decoder = std::function<std::vector<std::uint8_t>(const std::string& key, int width, int height)>;

    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string key = {});

    int width() const { return width_; }
    int height() const { return height_; }
    // Decoded again when they were released after upload.
    const std::vector<std::uint8_t>& pixels() const;
    const std::string& key() const { return key_; }
    // No pixel is transparent (an image without alpha, e.g. a JPEG).
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }

    // Marks the pixels as decodable again from the key's file.
    void setDecodable(bool decodable) { decodable_ = decodable; }
    // Frees the pixels where they can be decoded again (the GPU keeps the
    // only other copy); true when they were freed.
    bool releasePixels();
    bool hasPixels() const;
    static void setDecoder(Decoder decoder);

    // Owned by the renderer; released with the texture.
    std::shared_ptr<void> gpuHandle;

private:
    int width_;
    int height_;
    mutable std::mutex mutex_;
    mutable std::vector<std::uint8_t> pixels_;
    std::string key_;
    bool opaque_ = false;
    bool decodable_ = false;
    mutable bool released_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace eng
