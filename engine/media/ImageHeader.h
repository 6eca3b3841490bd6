#pragma once
#include <optional>
#include <string>

namespace eng {

// The pixel size an image file declares in its header, read without decoding
// the image: PNG (IHDR) and JPEG (the first frame header).
class ImageHeader {
public:
    struct Dimensions {
        int width = 0;
        int height = 0;
    };

    // Empty for another format or a header that cannot be read.
    static std::optional<Dimensions> read(const std::string& path);
};

}  // namespace eng
