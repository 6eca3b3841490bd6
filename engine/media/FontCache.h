#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

struct _TTF_Font;

namespace eng {

// Open TrueType fonts, kept by path and pixel size for the process's life
// (or until clear()). Paths resolve through FileUtils.
class FontCache {
public:
    static FontCache& getInstance();
    // Null when the file is missing, unreadable or draws nothing (a cut-off
    // font can open and measure yet have no outlines); one log line per path.
    _TTF_Font* get(const std::string& path, int pixelSize);
    bool canOpen(const std::string& path);
    // The file is there but get() refuses it.
    bool isDamaged(const std::string& path);
    void clear();

    // Sees the path of every get(), as asked, before the cache answers (tests).
    using RequestObserver = std::function<void(const std::string& path)>;
    void setRequestObserver(RequestObserver observer);

private:
    FontCache() = default;
    ~FontCache();

    std::mutex mutex_;
    std::map<std::pair<std::string, int>, _TTF_Font*> fonts_;
    std::set<std::string> reported_;
    RequestObserver observer_;
};

}  // namespace eng
