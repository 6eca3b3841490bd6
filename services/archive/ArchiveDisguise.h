#pragma once
#include <cstddef>
#include <optional>
#include <string>

// The packaged archive is disguised by a six-byte marker inserted near its
// start; taking the marker out gives the zip archive back.
class ArchiveDisguise {
public:
    static constexpr char kMarker[] = "KM4RTX";
    static constexpr std::size_t kMarkerLength = sizeof(kMarker) - 1;
    static constexpr std::size_t kSearchPositions = 20000;

    // The first position below kSearchPositions where the marker starts; 0
    // when none does. Nothing for data too short to search that far.
    static std::optional<std::size_t> findMarker(const std::string& data);
    // Removes the marker in place; false (and a log line) when the data is
    // empty or too short, the data then unchanged.
    static bool strip(std::string& data);
    // Reads the disguised file, strips it and writes the archive to outPath.
    // False, with a log line and nothing written, on any failure.
    static bool restoreFile(const std::string& disguisedPath, const std::string& outPath);
};
