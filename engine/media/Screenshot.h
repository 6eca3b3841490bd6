#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace eng {

// Reads back the frame in the window's GL buffer.
class Screenshot {
public:
    // RGBA, first row at the top.
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
        Color4B at(int x, int y) const;  // (x, y) from the top-left; black outside
    };

    // The whole window as drawn so far (call before the buffers are swapped).
    static Pixels capture();
    static bool savePNG(const Pixels& pixels, const std::string& path);
    static bool capturePNG(const std::string& path) { return savePNG(capture(), path); }
};

}  // namespace eng
