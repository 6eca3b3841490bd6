/*
 * Lets a texture drop its pixels and get them back through one decoder shared by all textures,
 * with `released_` telling the two states apart under the mutex.
 */
#include "engine/core/Texture.h"

namespace eng {
namespace {

// A function-local static is built on first use, whatever the order of static initialisation.
Texture::Decoder& decoder() {
    static Texture::Decoder d;
    return d;
}

}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string key)
    : width_(width), height_(height), pixels_(std::move(rgba)), key_(std::move(key)) {}

void Texture::setDecoder(Decoder d) { decoder() = std::move(d); }

const std::vector<std::uint8_t>& Texture::pixels() const {
    std::lock_guard lock(mutex_);
    if (released_) {
        pixels_ = decoder() ? decoder()(key_, width_, height_) : std::vector<std::uint8_t>{};
        released_ = false;
    }
    return pixels_;
}

bool Texture::releasePixels() {
    std::lock_guard lock(mutex_);
    if (!decodable_ || key_.empty() || !decoder() || released_) return false;
    // Swapping with a temporary gives the memory back; clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(pixels_);
    released_ = true;
    return true;
}

bool Texture::hasPixels() const {
    std::lock_guard lock(mutex_);
    return !released_;
}

}  // namespace eng
