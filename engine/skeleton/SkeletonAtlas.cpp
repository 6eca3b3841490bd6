/*
 * Turns atlas text into pages and regions. createFromFile() reads the text and works out the image
 * directory, createFromText() runs parse() on a new object and deletes it if that fails, so a
 * half-read atlas is never handed out. parse() goes line by line and passes each property to the
 * setter for the latest page or region, which is the last element of its vector.
 */
#include "engine/skeleton/SkeletonAtlas.h"

#include <charconv>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/system/FileUtils.h"

namespace eng {
namespace {

// Carriage returns count as blanks, so files with CRLF line ends parse alike and a line holding
// only "\r" is a blank line.
std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// "a, b, c" -> integers; false unless exactly `count` of them.
bool parseInts(const std::string& value, int* out, size_t count) {
    size_t n = 0;
    std::stringstream in(value);
    std::string item;
    while (std::getline(in, item, ',')) {
        const std::string t = trim(item);
        // The count is tested before the write, so out is never overrun: with count 2, "4, 8, 15"
        // fails at the third item, before out[2].
        if (n == count || t.empty()) return false;
        // from_chars stops at the first character that is no digit, so the end check is what
        // refuses "12px"; a number too large for int comes back in ec.
        const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out[n]);
        if (ec != std::errc() || end != t.data() + t.size()) return false;
        ++n;
    }
    return n == count;
}

}  // namespace

SkeletonAtlas* SkeletonAtlas::createFromFile(const std::string& path) {
    const std::string text = FileUtils::getInstance().getStringFromFile(path);
    if (text.empty()) {
        ENG_LOGE("Skeleton", "atlas missing or empty: %s", path.c_str());
        return nullptr;
    }
    // The slash is kept: "ui/hero.atlas" gives "ui/", and a page line "hero.png" then becomes
    // "ui/hero.png". A path with no slash gives an empty prefix.
    const auto slash = path.find_last_of('/');
    return createFromText(text, slash == std::string::npos ? std::string() : path.substr(0, slash + 1));
}

SkeletonAtlas* SkeletonAtlas::createFromText(const std::string& text, const std::string& dir) {
    auto* atlas = new SkeletonAtlas();
    std::string error;
    if (!atlas->parse(text, dir, error)) {
        ENG_LOGE("Skeleton", "bad atlas: %s", error.c_str());
        delete atlas;
        return nullptr;
    }
    return atlas;
}

void SkeletonAtlas::dispose(SkeletonAtlas* atlas) { delete atlas; }

// Compares names in file order. The result points into regions_, so it is valid only as long as
// the atlas.
const SkeletonAtlas::Region* SkeletonAtlas::findRegion(const std::string& name) const {
    for (const auto& r : regions_) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

// A blank line ends a page; the next line names the next page's image. Page
// properties follow the page line unindented, each region is a name line
// followed by indented "key: value" lines.
bool SkeletonAtlas::parse(const std::string& text, const std::string& dir, std::string& error) {
    std::stringstream in(text);
    std::string raw;
    bool expectPage = true;
    bool inRegion = false;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        const std::string line = trim(raw);
        if (line.empty()) {
            expectPage = true;
            continue;
        }
        // Taken from raw, since trim() has removed the indentation from line. raw[0] exists
        // because line is not empty.
        const bool indented = raw[0] == ' ' || raw[0] == '\t';
        const auto colon = line.find(':');
        const auto fail = [&](const char* what) {
            error = std::string(what) + " at line " + std::to_string(lineNo);
            return false;
        };
        // True at the start too, so the first line with text must be a page name. This keeps
        // pages_ filled before any property or region needs its last element.
        if (expectPage) {
            if (indented || colon != std::string::npos) return fail("page name expected");
            pages_.push_back({line, dir + line, 0, 0, {}});
            expectPage = false;
            inRegion = false;
        } else if (colon == std::string::npos) {
            if (indented) return fail("region name expected");
            Region region;
            region.name = line;
            // Regions belong to the page read last: under the second page this is 1.
            region.page = static_cast<int>(pages_.size()) - 1;
            regions_.push_back(region);
            inRegion = true;
        } else {
            const std::string key = trim(line.substr(0, colon));
            const std::string value = trim(line.substr(colon + 1));
            // Page properties must be unindented and region properties indented. Once a page has
            // its first region, an unindented property is an error until a blank line starts
            // another page.
            if (indented != inRegion) return fail("misplaced property");
            const bool ok = inRegion ? setRegionProperty(key, value) : setPageProperty(key, value);
            if (!ok) return fail("bad value");
        }
    }
    // Done after the whole text is read, as "orig" and "size" may come in either order. A region
    // with size 64, 32 and no "orig" gets an original size of 64 by 32.
    for (auto& r : regions_) {
        if (r.originalWidth == 0 && r.originalHeight == 0) {
            r.originalWidth = r.width;
            r.originalHeight = r.height;
        }
    }
    if (pages_.empty()) {
        error = "no page";
        return false;
    }
    return true;
}

// Only "size" is checked and stored as numbers; any other key is kept as text, and a repeated key
// replaces the earlier value.
bool SkeletonAtlas::setPageProperty(const std::string& key, const std::string& value) {
    Page& page = pages_.back();
    if (key == "size") {
        int v[2];
        if (!parseInts(value, v, 2)) return false;
        page.width = v[0];
        page.height = v[1];
        return true;
    }
    page.properties[key] = value;
    return true;
}

bool SkeletonAtlas::setRegionProperty(const std::string& key, const std::string& value) {
    Region& r = regions_.back();
    int v[2];
    // Parses into v first, so a and b change only when both numbers are good.
    const auto pair = [&](int& a, int& b) {
        if (!parseInts(value, v, 2)) return false;
        a = v[0];
        b = v[1];
        return true;
    };
    if (key == "xy") return pair(r.x, r.y);
    if (key == "size") return pair(r.width, r.height);
    if (key == "orig") return pair(r.originalWidth, r.originalHeight);
    if (key == "offset") return pair(r.offsetX, r.offsetY);
    if (key == "index") {
        if (!parseInts(value, v, 1)) return false;
        r.index = v[0];
    } else if (key == "rotate") {
        // "true" gives 90 and "false" 0; other values must be a whole number, so "270" is stored
        // as 270. Keys not named in this function are skipped without an error.
        if (value == "true") {
            r.degrees = 90;
        } else if (value == "false") {
            r.degrees = 0;
        } else if (!parseInts(value, &r.degrees, 1)) {
            return false;
        }
    }
    return true;
}

}  // namespace eng
