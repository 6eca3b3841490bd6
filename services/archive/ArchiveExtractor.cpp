#include "services/archive/ArchiveExtractor.h"

#include <minizip/unzip.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <thread>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/system/FileUtils.h"
#include "services/archive/ZipEntryReader.h"

namespace fs = std::filesystem;

namespace {

const char* const kTag = "OrviRes";

// The folder part of a path: everything before its last '/'.
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Relative, '/'-separated, no "..", no backslash or NUL; and, with symbolic
// links already on disk followed, still below the folder.
bool staysInside(const std::string& folder, const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
    std::size_t start = 0;
    // Checks whole segments, so "a/../b" is refused while "a..b" passes. The bound is inclusive
    // because a name ending in '/' leaves an empty last segment at start == size.
    while (start <= name.size()) {
        const auto end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    std::string target = folder + name;
    // Without its final '/', a folder entry resolves to the folder itself and not to an empty last
    // component.
    if (target.back() == '/') target.pop_back();
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(fs::path(folder + "."), ec);
    if (ec) return false;
    const fs::path resolved = fs::weakly_canonical(fs::path(target), ec);
    if (ec) return false;
    // A target outside the base gives a relative path that begins with "..": base /d/x and target
    // /d/y/f give ../y/f. A name such as "./" resolves to the base itself, gives "." and is
    // refused too.
    const fs::path rel = resolved.lexically_relative(base);
    return !rel.empty() && rel != "." && *rel.begin() != "..";
}

// Writes the current entry to path; a file left incomplete is removed.
bool extractEntry(unzFile zip, const unz_file_info& info, const std::string& name, const std::string& path,
                  const std::string& password) {
    ZipEntryReader reader(zip, info);
    // The reader is opened before the output file, so a refused entry, for example one with a
    // wrong password, neither creates nor truncates anything at path.
    if (!reader.open(password)) {
        ENG_LOGE(kTag, "cannot open entry %s: %s", name.c_str(), reader.error().c_str());
        return false;
    }
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) {
        ENG_LOGE(kTag, "cannot write %s", path.c_str());
        return false;
    }
    unsigned char buffer[ArchiveExtractor::kChunkSize];
    bool ok = true;
    for (;;) {
        // Zero is the end of the entry and a negative value an error. For encrypted entries the
        // CRC and size are compared only at that end, so bytes already written may still turn out
        // bad and the file is then removed.
        const int n = reader.read(buffer, sizeof(buffer));
        if (n == 0) break;
        if (n < 0) {
            ENG_LOGE(kTag, "cannot read entry %s: %s", name.c_str(), reader.error().c_str());
            ok = false;
            break;
        }
        if (std::fwrite(buffer, 1, static_cast<size_t>(n), out) != static_cast<size_t>(n)) {
            ENG_LOGE(kTag, "cannot write %s", path.c_str());
            ok = false;
            break;
        }
    }
    // Buffered bytes may reach the disk only here, so a full disk can first show up at the close.
    // Testing ok avoids a second log line after an earlier failure.
    if (std::fclose(out) != 0 && ok) {
        ENG_LOGE(kTag, "cannot write %s", path.c_str());
        ok = false;
    }
    if (!ok) std::remove(path.c_str());
    return ok;
}

// The zip library refuses to open an archive without entries, which is only
// its end record: the 22 bytes "PK\5\6", zero counts and sizes, and a comment.
bool isEmptyArchive(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    // The size limits come first, so a large file that merely failed to open is not loaded into
    // memory. The upper limit is the record plus the longest comment a 16-bit length allows.
    if (ec || size < 22 || size > 22 + 0xffff) return false;
    const std::string bytes = eng::FileUtils::getInstance().getStringFromFile(path);
    if (bytes.size() != size || bytes.compare(0, 4, "PK\5\6") != 0) return false;
    for (std::size_t i = 4; i < 20; ++i) {
        if (bytes[i] != 0) return false;
    }
    // The comment length is little-endian: bytes 5 and 1 give 5 + 256 = 261, and the file must
    // then be exactly 283 bytes long.
    const auto comment = static_cast<unsigned char>(bytes[20]) | static_cast<unsigned char>(bytes[21]) << 8;
    return size == 22u + static_cast<unsigned>(comment);
}

using ArchiveHandle = std::unique_ptr<std::remove_pointer_t<unzFile>, int (*)(unzFile)>;

}  // namespace

bool ArchiveExtractor::unzipFile(const std::string& zipPath, bool deleteAfter, const std::string& password,
                                 ArchiveProgress& progress) {
    progress.done = false;
    const auto slash = zipPath.find_last_of("/\\");
    if (slash == std::string::npos) {
        ENG_LOGE(kTag, "archive path has no folder: %s", zipPath.c_str());
        return false;
    }
    auto& files = eng::FileUtils::getInstance();
    const std::string folder = files.fullPathForFilename(zipPath.substr(0, slash + 1));
    const std::string fullZip = files.fullPathForFilename(zipPath);

    ArchiveHandle zip(unzOpen(fullZip.c_str()), &unzClose);
    // Done only once the archive is closed and, if asked, removed.
    const auto complete = [&] {
        zip.reset();
        if (deleteAfter && !files.removeFile(fullZip)) ENG_LOGW(kTag, "cannot remove %s", fullZip.c_str());
        progress.done = true;
        return true;
    };
    if (!zip && isEmptyArchive(fullZip)) {
        progress.total = 0;
        return complete();
    }
    if (!zip) {
        ENG_LOGE(kTag, "cannot open archive %s", fullZip.c_str());
        return false;
    }
    unz_global_info global;
    if (unzGetGlobalInfo(zip.get(), &global) != UNZ_OK) {
        ENG_LOGE(kTag, "cannot read archive %s", fullZip.c_str());
        return false;
    }
    const int count = static_cast<int>(global.number_entry);
    progress.total = count;
    for (int i = 1; i <= count; ++i) {
        progress.processed = i;
        unz_file_info info;
        char buffer[kMaxNameLength + 1];
        if (unzGetCurrentFileInfo(zip.get(), &info, buffer, sizeof(buffer), nullptr, 0, nullptr, 0) !=
            UNZ_OK) {
            ENG_LOGE(kTag, "cannot read entry %d of %s", i, fullZip.c_str());
            return false;
        }
        if (info.size_filename > kMaxNameLength) {
            ENG_LOGE(kTag, "entry %d name too long (%lu bytes)", i, info.size_filename);
            return false;
        }
        const std::string name(buffer, info.size_filename);
        if (!staysInside(folder, name)) {
            ENG_LOGE(kTag, "entry name refused: %s", name.c_str());
            return false;
        }
        const std::string path = folder + name;
        if (name.back() == '/') {
            if (!files.createDirectory(folderOf(path))) {
                ENG_LOGE(kTag, "cannot create folder %s", path.c_str());
                return false;
            }
        } else {
            const std::string parent = folderOf(path);
            if (!files.isDirectoryExist(parent) && !files.createDirectory(parent)) {
                ENG_LOGE(kTag, "cannot create folder %s", parent.c_str());
                return false;
            }
            if (!extractEntry(zip.get(), info, name, path, password)) return false;
        }
        if (i < count && unzGoToNextFile(zip.get()) != UNZ_OK) {
            ENG_LOGE(kTag, "cannot go to entry %d of %s", i + 1, fullZip.c_str());
            return false;
        }
    }
    return complete();
}

bool ArchiveExtractor::startWorker(const std::string& zipPath, bool deleteAfter, const std::string& password,
                                   ArchiveProgress& progress) {
    bool idle = false;
    // Test and claim are one atomic step, so of two simultaneous callers only one starts a thread.
    if (!progress.working.compare_exchange_strong(idle, true)) {
        ENG_LOGW(kTag, "extraction already running");
        return false;
    }
    try {
        // The strings are copied into the thread, but progress is held by reference and must
        // outlive the detached worker.
        std::thread([zipPath, deleteAfter, password, &progress] {
            unzipFile(zipPath, deleteAfter, password, progress);
            // Cleared after unzipFile has returned, so whoever sees working turn false can read
            // the final done value; done still false then means the extraction failed.
            progress.working = false;
        }).detach();
    } catch (const std::system_error& e) {
        // No thread exists to release the claim, so it is released here; otherwise later calls
        // would be turned away.
        progress.working = false;
        ENG_LOGE(kTag, "cannot start the extraction: %s", e.what());
        return false;
    }
    return true;
}
