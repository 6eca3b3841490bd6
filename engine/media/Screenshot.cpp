/*
 * Reads the window's pixels from GL, turns them into top-down opaque RGBA and writes them as a PNG
 * through SDL_image. With no frame size, capture returns early with no pixels and savePNG refuses
 * the result, so the two can be chained without a check between them. A failed save logs the first
 * reason found.
 */
#include "engine/media/Screenshot.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace eng {

Color4B Screenshot::Pixels::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Four bytes a pixel, rows without padding: in an image 10 wide, (3, 2) starts at (2 * 10 + 3)
    // * 4 = 92.
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

Screenshot::Pixels Screenshot::capture() {
    Pixels out;
    const Size frame = Director::getInstance().getView().getFrameSize();
    out.width = static_cast<int>(frame.width);
    out.height = static_cast<int>(frame.height);
    if (out.width <= 0 || out.height <= 0) return out;
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(out.width) * out.height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, out.width, out.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    out.rgba.resize(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(out.width) * 4;
    for (int y = 0; y < out.height; ++y) {
        // GL's first row is the bottom one: with a height of 3, output row 0 comes from row 2 and
        // output row 2 from row 0.
        std::memcpy(out.rgba.data() + y * row, bottomUp.data() + (out.height - 1 - y) * row, row);
    }
    // The window shows no alpha: a PNG of it is opaque.
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return out;
}

bool Screenshot::savePNG(const Pixels& pixels, const std::string& path) {
    if (pixels.width <= 0 || pixels.height <= 0) {
        ENG_LOGE("Screenshot", "screenshot %s could not be written: no frame", path.c_str());
        return false;
    }
    // The surface borrows the pixel memory, so the vector must outlive it and is not freed with
    // it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width,
                                           pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        ENG_LOGE("Screenshot", "screenshot %s could not be written: %s", path.c_str(), SDL_GetError());
        return false;
    }
    // Through a stream of our own: IMG_SavePNG hides the close, where a full disk shows.
    std::string why;
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        // SDL_FALSE keeps the file open when the stream closes, leaving the flush and the close to
        // be checked below.
        if (SDL_RWops* stream = SDL_RWFromFP(file, SDL_FALSE)) {
            if (IMG_SavePNG_RW(surface, stream, 0) != 0) why = IMG_GetError();
            SDL_RWclose(stream);
        } else {
            why = SDL_GetError();
        }
        // Buffered bytes may reach the disk only here, so this can fail after the encoder has
        // reported success.
        const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
        if (why.empty() && !flushed) why = std::strerror(errno);
        // fclose stands first in the condition so that it runs even when a reason is already held.
        if (std::fclose(file) != 0 && why.empty()) why = std::strerror(errno);
        // What a failed write left is no picture.
        std::error_code ec;
        // symlink_status does not follow links, so a link or a device given as the path is left in
        // place.
        if (!why.empty() && std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec))) {
            std::filesystem::remove(path, ec);
        }
    } else {
        why = std::strerror(errno);
    }
    SDL_FreeSurface(surface);
    if (why.empty()) return true;
    ENG_LOGE("Screenshot", "screenshot %s could not be written: %s", path.c_str(), why.c_str());
    return false;
}

}  // namespace eng
