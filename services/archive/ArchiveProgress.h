#pragma once
#include <atomic>
#include <string>

// Progress of an archive extraction, written by the worker and read by the
// engine's thread at any time. Each value is atomic on its own; a reader may
// see two values from different moments.
class ArchiveProgress {
public:
    std::atomic<bool> done{false};     // an extraction finished completely
    std::atomic<int> total{0};         // entries in the archive being extracted
    std::atomic<int> processed{0};     // 1-based entry being extracted, set before it is read
    std::atomic<bool> working{false};  // a worker thread is running on this progress

    // "(done)" once the last entry has started, else "(processed/total)".
    std::string text() const;
};
