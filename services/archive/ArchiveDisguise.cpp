/*
 * Turns a disguised archive back into a zip by loading the whole file into memory, cutting six
 * bytes out and writing the rest. restoreFile drives it: strip edits the loaded data, relying on
 * findMarker for the position, and the output is written only after strip succeeds.
 */
#include "services/archive/ArchiveDisguise.h"

#include <string_view>

#include "engine/core/Log.h"
#include "engine/system/FileUtils.h"

std::optional<std::size_t> ArchiveDisguise::findMarker(const std::string& data) {
    // Only matches starting below kSearchPositions count.
    const std::string_view window = std::string_view(data).substr(0, kSearchPositions + kMarkerLength - 1);
    // The window holds 20005 bytes, so a marker starting at 19999 still fits whole. A miss gives
    // npos, which fails the range test below.
    const std::size_t at = window.find(kMarker);
    if (at < kSearchPositions) return at;
    if (data.size() < kSearchPositions) return std::nullopt;
    return 0;
}

bool ArchiveDisguise::strip(std::string& data) {
    if (data.empty()) {
        ENG_LOGE("OrviRes", "resource archive missing or empty");
        return false;
    }
    const auto at = findMarker(data);
    if (!at) {
        ENG_LOGE("OrviRes", "resource archive too short (%zu bytes)", data.size());
        return false;
    }
    // When no marker was found in long enough data, the position is 0 and the first six bytes go.
    data.erase(*at, kMarkerLength);
    return true;
}

bool ArchiveDisguise::restoreFile(const std::string& disguisedPath, const std::string& outPath) {
    auto& files = eng::FileUtils::getInstance();
    std::string data = files.getStringFromFile(disguisedPath);
    if (!strip(data)) return false;
    if (!files.writeStringToFile(data, outPath)) {
        ENG_LOGE("OrviRes", "cannot write the restored archive %s", outPath.c_str());
        return false;
    }
    return true;
}
