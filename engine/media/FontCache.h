#pragma once
#include <map>
#include <mutex>
#include <string>
#include <utility>

struct _TTF_Font;

namespace eng {

// Open TrueType fonts, kept by path and pixel size for the process's life
// (or until clear()). Paths resolve through FileUtils.
class FontCache {
public:
    static FontCache& getInstance();
    // Null (and one log line per path and size) when the file is missing or unreadable.
    _TTF_Font* get(const std::string& path, int pixelSize);
    bool canOpen(const std::string& path);
    void clear();

private:
    FontCache() = default;
    ~FontCache();

    std::mutex mutex_;
    std::map<std::pair<std::string, int>, _TTF_Font*> fonts_;
};

}  // namespace eng
