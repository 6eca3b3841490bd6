/*
 * Streams an all-zero greyscale picture into a PNG through zlib one row at a time, so memory holds
 * the packed bytes but not the whole raster. writeBlackPng puts down the signature, then hands
 * header, packed rows and end mark in that order to blackpng::chunk.
 */
#pragma once
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace kaltest {

namespace blackpng {

inline void chunk(std::ofstream& out, const char* type, const std::vector<unsigned char>& data) {
    // PNG integers go out high byte first whatever the machine's order: 1024 is written as 0, 0,
    // 4, 0.
    const auto be = [&out](std::uint32_t v) {
        const unsigned char b[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                    static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
        out.write(reinterpret_cast<const char*>(b), 4);
    };
    // The length counts the data alone, without the type or checksum: 13 for the header.
    be(static_cast<std::uint32_t>(data.size()));
    out.write(type, 4);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    crc = crc32(crc, data.data(), static_cast<uInt>(data.size()));
    be(static_cast<std::uint32_t>(crc));
}

}  // namespace blackpng

// A whole, valid black PNG of w x h at one bit a pixel: tiny on disk, huge decoded.
inline void writeBlackPng(const std::string& path, std::uint32_t w, std::uint32_t h) {
    std::ofstream out(path, std::ios::binary);
    out.write("\x89PNG\r\n\x1a\n", 8);
    // After width and height come bit depth 1 and colour type 0, greyscale, which makes a zero bit
    // black.
    std::vector<unsigned char> ihdr = {static_cast<unsigned char>(w >> 24),
                                       static_cast<unsigned char>(w >> 16),
                                       static_cast<unsigned char>(w >> 8),
                                       static_cast<unsigned char>(w),
                                       static_cast<unsigned char>(h >> 24),
                                       static_cast<unsigned char>(h >> 16),
                                       static_cast<unsigned char>(h >> 8),
                                       static_cast<unsigned char>(h),
                                       1,
                                       0,
                                       0,
                                       0,
                                       0};
    blackpng::chunk(out, "IHDR", ihdr);
    z_stream z{};
    deflateInit(&z, 9);
    // Bits round up to whole bytes: a width of 10 needs 2, so the row is 3 long. One buffer serves
    // every row.
    const std::vector<unsigned char> row(1 + (w + 7) / 8, 0);  // filter byte, then the bits
    std::vector<unsigned char> packed;
    unsigned char buffer[1 << 16];
    // Runs one pass more than there are rows: the last feeds no input and finishes the stream.
    for (std::uint32_t y = 0; y <= h; ++y) {
        const bool last = y == h;
        z.next_in = const_cast<Bytef*>(row.data());
        z.avail_in = last ? 0 : static_cast<uInt>(row.size());
        // A full buffer may mean that more output is waiting, so deflate runs again until it
        // leaves room.
        do {
            z.next_out = buffer;
            z.avail_out = sizeof buffer;
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            packed.insert(packed.end(), buffer, buffer + (sizeof buffer - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    blackpng::chunk(out, "IDAT", packed);
    blackpng::chunk(out, "IEND", {});
}

}  // namespace kaltest
