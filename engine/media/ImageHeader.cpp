/*
 * Finds an image's pixel size from the first bytes of its file. The public read() matches the
 * signature and hands the open stream, rewound, to the PNG or the JPEG reader. Both assemble
 * big-endian numbers and pass them through one range check. A failed read or an unexpected byte on
 * the way ends in an empty result.
 */
#include "engine/media/ImageHeader.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace eng {
namespace {

std::uint32_t bigEndian(const std::uint8_t* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

// Zero sizes are refused, and so is anything above 0x7fffffff, which the casts to int could not
// hold.
std::optional<ImageHeader::Dimensions> dimensions(std::uint32_t w, std::uint32_t h) {
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
    return ImageHeader::Dimensions{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<ImageHeader::Dimensions> readPng(std::ifstream& in) {
    // Signature (8), chunk length (4), "IHDR", width (4), height (4).
    std::array<std::uint8_t, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    if (std::memcmp(head.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    return dimensions(bigEndian(&head[16], 4), bigEndian(&head[20], 4));
}

bool isFrameHeader(std::uint8_t marker) {
    // SOF0..SOF15 but DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<ImageHeader::Dimensions> readJpeg(std::ifstream& in) {
    // Steps over the two start-of-image bytes that read() has already matched.
    in.seekg(2);
    while (in) {
        int byte = in.get();
        if (byte != 0xFF) return std::nullopt;
        while (byte == 0xFF) byte = in.get();  // fill bytes
        if (byte < 0) return std::nullopt;
        const auto marker = static_cast<std::uint8_t>(byte);
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end, or scan data before any frame
        std::array<std::uint8_t, 7> seg{};
        if (!in.read(reinterpret_cast<char*>(seg.data()), 2)) return std::nullopt;
        const std::uint32_t length = bigEndian(seg.data(), 2);
        // The length counts its own two bytes. Below 2, the unsigned length - 2 further down would
        // wrap to a huge skip.
        if (length < 2) return std::nullopt;
        if (isFrameHeader(marker)) {
            // Precision (1), height (2), width (2).
            if (length < 7 || !in.read(reinterpret_cast<char*>(seg.data() + 2), 5)) return std::nullopt;
            // Height is stored before width: bytes 02 D0 05 00 from seg[3] on mean 720 high and
            // 1280 wide.
            return dimensions(bigEndian(&seg[5], 2), bigEndian(&seg[3], 2));
        }
        // Two bytes of the segment are already read, so a length of 16 skips 14 more.
        in.seekg(length - 2, std::ios::cur);
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageHeader::Dimensions> ImageHeader::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<std::uint8_t, 8> magic{};
    if (!in.read(reinterpret_cast<char*>(magic.data()), magic.size())) return std::nullopt;
    in.seekg(0);
    static constexpr std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(magic.data(), kPng, 8) == 0) return readPng(in);
    if (magic[0] == 0xFF && magic[1] == 0xD8) return readJpeg(in);
    return std::nullopt;
}

}  // namespace eng
