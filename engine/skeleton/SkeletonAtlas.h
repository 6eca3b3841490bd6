#pragma once
#include <map>
#include <string>
#include <vector>

namespace eng {

// A text texture atlas of a skeleton: pages (one image each, with their
// properties) and the named regions cut from them. Made and disposed through
// the statics; the handle is a plain pointer so that its owner decides when
// it goes.
class SkeletonAtlas {
public:
    struct Page {
        std::string name;       // image file name as written in the atlas
        std::string imagePath;  // the same, beside the atlas file
        int width = 0;
        int height = 0;
        std::map<std::string, std::string> properties;  // format, filter, repeat...
    };
    struct Region {
        std::string name;
        int page = 0;  // index into pages()
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int originalWidth = 0;  // before whitespace was stripped; size when absent
        int originalHeight = 0;
        int offsetX = 0;
        int offsetY = 0;
        int index = -1;   // frame number of a sequence, -1 for none
        int degrees = 0;  // packed rotation: 0 or 90 ("true"), or as written
    };

    // Null (and a log line) when the file is missing, empty or malformed.
    static SkeletonAtlas* createFromFile(const std::string& path);
    // dir is put in front of each page's image name.
    static SkeletonAtlas* createFromText(const std::string& text, const std::string& dir);
    static void dispose(SkeletonAtlas* atlas);

    const std::vector<Page>& pages() const { return pages_; }
    const std::vector<Region>& regions() const { return regions_; }
    // First region of that name; null when none.
    const Region* findRegion(const std::string& name) const;

private:
    SkeletonAtlas() = default;
    bool parse(const std::string& text, const std::string& dir, std::string& error);
    bool setPageProperty(const std::string& key, const std::string& value);
    bool setRegionProperty(const std::string& key, const std::string& value);

    std::vector<Page> pages_;
    std::vector<Region> regions_;
};

}  // namespace eng
