#pragma once
#include <algorithm>
#include <cmath>

namespace eng {

// A colour or opacity channel between two values, rounded and kept in 0-255
// (eased progress may overshoot).
inline unsigned char lerpChannel(unsigned char from, unsigned char to, float t) {
    const float v = std::lerp(static_cast<float>(from), static_cast<float>(to), t);
    return static_cast<unsigned char>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace eng
