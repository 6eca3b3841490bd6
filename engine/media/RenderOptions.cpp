/*
 * Picks starting options from the GL renderer's name: if it contains one of the listed software
 * rasteriser names, the kept background and page-turn bands are on, otherwise both are off, and
 * the other options keep their in-class defaults.
 */
#include "engine/media/RenderOptions.h"

#include <algorithm>
#include <cctype>

namespace eng {

namespace {

bool containsIgnoringCase(std::string_view text, std::string_view part) {
    const auto same = [](char a, char b) {
        // The casts matter: tolower is undefined for a negative char.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    return std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end();
}

}  // namespace

bool RenderOptions::softwareRasteriser(std::string_view glRenderer) {
    for (const std::string_view name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (containsIgnoringCase(glRenderer, name)) return true;
    }
    return false;
}

RenderOptions RenderOptions::forRenderer(std::string_view glRenderer) {
    RenderOptions options;
    const bool software = softwareRasteriser(glRenderer);
    options.keptBackground = software;
    options.pageTurnBands = software;
    return options;
}

}  // namespace eng
