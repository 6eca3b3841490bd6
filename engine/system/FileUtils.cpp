/*
 * Resolves relative paths against a resource root and reads, writes, tests and removes files
 * there. One shared instance holds that root and the writable path, both guarded by mutex_ and
 * given their defaults by reset(), which the constructor runs. The file calls get their path from
 * fullPathForFilename(), which holds the lock only while the root is copied, so no disk access in
 * them waits on it.
 */
#include "engine/system/FileUtils.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace eng {

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() { reset(); }

void FileUtils::reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    resourceRoot_ = defaultResourceRoot();
    writablePath_ = defaultWritablePath();
}

std::string FileUtils::withSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

// Candidates in order of preference: the working directory, then the executable's directory and
// its parents. For /opt/app/bin/game these are /opt/app/bin/Resources, /opt/app/Resources and
// /opt/Resources.
std::vector<std::string> FileUtils::resourceRootSearch() {
    std::error_code ec;
    std::vector<std::string> places{(fs::current_path(ec) / "Resources").string()};
    char exe[4096];
    // readlink() writes no terminator, so one byte is kept back for it. On failure n is -1 and
    // only the working directory is offered.
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (n > 0) {
        exe[n] = '\0';
        // The root must end the loop, because its parent_path() is itself.
        for (fs::path dir = fs::path(exe).parent_path(); !dir.empty() && dir != dir.root_path();
             dir = dir.parent_path()) {
            const std::string place = (dir / "Resources").string();
            if (std::find(places.begin(), places.end(), place) == places.end()) places.push_back(place);
        }
    }
    return places;
}

// A non-empty KAL_RESOURCES wins without a check that it exists; next comes the first candidate
// that is a directory, and last a path relative to the working directory.
std::string FileUtils::defaultResourceRoot() const {
    if (const char* env = std::getenv("KAL_RESOURCES"); env && *env) return withSlash(env);
    std::error_code ec;
    for (const std::string& place : resourceRootSearch()) {
        if (fs::is_directory(place, ec)) return withSlash(place);
    }
    return "Resources/";
}

// Falls back from XDG_DATA_HOME to HOME to the working directory, with empty variables treated as
// unset. HOME=/home/me gives /home/me/.local/share/kalimerta/.
std::string FileUtils::defaultWritablePath() const {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return withSlash(std::string(xdg) + "/kalimerta");
    const char* home = std::getenv("HOME");
    return withSlash(std::string(home && *home ? home : ".") + "/.local/share/kalimerta");
}

void FileUtils::setResourceRoot(const std::string& dir) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Kept absolute: a relative root would follow later changes of the working directory.
    std::error_code ec;
    // An empty dir stays empty, leaving relative paths to the working directory; withSlash() would
    // turn it into "/", the file system root.
    resourceRoot_ = dir.empty() ? std::string() : withSlash(fs::absolute(dir, ec).string());
}

std::string FileUtils::getResourceRoot() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return resourceRoot_;
}

// Must not be called with mutex_ held, as getResourceRoot() locks it and std::mutex cannot be
// locked twice by one thread.
std::string FileUtils::fullPathForFilename(const std::string& path) const {
    if (path.empty() || path.front() == '/') return path;
    return getResourceRoot() + path;
}

// A missing file and an empty one both give an empty result; isFileExist() tells them apart.
std::vector<std::uint8_t> FileUtils::getDataFromFile(const std::string& path) const {
    std::ifstream in(fullPathForFilename(path), std::ios::binary);
    if (!in) return {};
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string FileUtils::getStringFromFile(const std::string& path) const {
    std::ifstream in(fullPathForFilename(path), std::ios::binary);
    if (!in) return {};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool FileUtils::writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& path) const {
    return writeStringToFile(std::string(data.begin(), data.end()), path);
}

// Opening does not create directories, so the parent must exist already; createDirectory() can
// make it.
bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) const {
    std::ofstream out(fullPathForFilename(path), std::ios::binary | std::ios::trunc);
    if (!out) {
        ENG_LOGW("FileUtils", "cannot write %s", path.c_str());
        return false;
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Buffered bytes reach the disk only at the flush in close(): a full disk shows there.
    out.close();
    if (out.fail()) {
        ENG_LOGW("FileUtils", "could not write %s whole", path.c_str());
        return false;
    }
    return true;
}

bool FileUtils::isFileExist(const std::string& path) const {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(fullPathForFilename(path), ec);
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    std::error_code ec;
    // Without the test for empty, an empty path followed by a slash-free root check could pass for
    // an existing directory.
    return !path.empty() && fs::is_directory(fullPathForFilename(path), ec);
}

// Makes missing parents as well. Success is judged by the directory being there at the end, not by
// the return value of create_directories(), which is false when it created nothing.
bool FileUtils::createDirectory(const std::string& path) const {
    std::error_code ec;
    const std::string full = fullPathForFilename(path);
    if (fs::is_directory(full, ec)) return true;
    fs::create_directories(full, ec);
    return !ec && fs::is_directory(full, ec);
}

bool FileUtils::removeFile(const std::string& path) const {
    std::error_code ec;
    // remove() returns false when there was nothing to delete, so a missing file gives false here.
    return fs::remove(fullPathForFilename(path), ec) && !ec;
}

std::string FileUtils::getWritablePath() const {
    std::string dir;
    {
        // Locked only for the copy, so the directory is created without holding up other threads.
        std::lock_guard<std::mutex> lock(mutex_);
        dir = writablePath_;
    }
    std::error_code ec;
    // Errors are dropped: the path is returned even if the directory could not be made.
    fs::create_directories(dir, ec);
    return dir;
}

void FileUtils::setWritablePath(const std::string& dir) {
    std::lock_guard<std::mutex> lock(mutex_);
    writablePath_ = withSlash(dir);
}

}  // namespace eng
