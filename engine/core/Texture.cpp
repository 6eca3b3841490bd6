#include "engine/core/Texture.h"

namespace eng {

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string key)
    : width_(width), height_(height), pixels_(std::move(rgba)), key_(std::move(key)) {}

}  // namespace eng
