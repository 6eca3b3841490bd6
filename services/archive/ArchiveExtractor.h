#pragma once
#include <string>

#include "services/archive/ArchiveProgress.h"

// Extracts every entry of a zip archive into the folder that holds it,
// publishing progress as it goes. Entry names that would reach outside that
// folder fail the extraction before anything is written for them.
class ArchiveExtractor {
public:
    static constexpr unsigned kMaxNameLength = 511;
    static constexpr unsigned kChunkSize = 8192;

    // True on complete success; deleteAfter then removes the archive. Every
    // failure is logged and leaves the progress where it stopped.
    static bool unzipFile(const std::string& zipPath, bool deleteAfter, const std::string& password,
                          ArchiveProgress& progress);
    // unzipFile on a detached worker thread. Does nothing (false) while a
    // worker started here still runs on the same progress.
    static bool startWorker(const std::string& zipPath, bool deleteAfter, const std::string& password,
                            ArchiveProgress& progress);
};
