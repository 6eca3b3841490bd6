#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

// Files of the app: resources under one root ("gfx/", "sfx/", "fonts/",
// "internal/") and a writable directory for the app's own data. Relative
// paths resolve against the resource root; absolute paths stand as they are.
// Safe to call from a worker thread.
class FileUtils {
public:
    static FileUtils& getInstance();

    // Default: $KAL_RESOURCES, else the first folder of resourceRootSearch() that is there.
    void setResourceRoot(const std::string& dir);
    std::string getResourceRoot() const;
    std::string fullPathForFilename(const std::string& path) const;
    // Where the default root is looked for, in order: "Resources" in the
    // working directory, then "Resources" in each parent folder of the executable.
    static std::vector<std::string> resourceRootSearch();

    std::vector<std::uint8_t> getDataFromFile(const std::string& path) const;
    std::string getStringFromFile(const std::string& path) const;
    // True only when every byte was written, flushed and the file closed.
    bool writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& path) const;
    bool writeStringToFile(const std::string& text, const std::string& path) const;
    bool isFileExist(const std::string& path) const;
    bool isDirectoryExist(const std::string& path) const;
    bool createDirectory(const std::string& path) const;
    bool removeFile(const std::string& path) const;

    // Always ends in "/": callers append names directly. Default
    // $XDG_DATA_HOME/kalimerta/, else ~/.local/share/kalimerta/; created on demand.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& dir);

    // Back to the defaults (tests).
    void reset();

private:
    FileUtils();
    static std::string withSlash(std::string dir);
    std::string defaultResourceRoot() const;
    std::string defaultWritablePath() const;

    mutable std::mutex mutex_;
    std::string resourceRoot_;
    std::string writablePath_;
};

}  // namespace eng
