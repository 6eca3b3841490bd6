/*
 * Turns the scene tables into one list of resource files with placeholder sizes. all() feeds a
 * Collector keyed by path, where the first entry for a path wins, so the order of its calls
 * matters: frame pictures with a listed size go in first, then the other frame files, the pages
 * and the remaining scenes. take() then returns the entries sorted by path, as the map holds them.
 */
#include "app/ResourceRegistry.h"

#include <map>
#include <string_view>

#include "app/SceneTable.h"
#include "story/StoryPage.h"

namespace {

// Sizes of the frame's pictures as placeholders; page pictures without a
// size of their own get kPicture.
struct Sized {
    const char* image;
    int width, height;
};
constexpr Sized kFrameSizes[] = {
    {StoryPage::kPanelImage, 940, 130},    {StoryPage::kHomeImage, 84, 84},
    {StoryPage::kPrevImage, 84, 84},       {StoryPage::kNextImage, 84, 84},
    {StoryPage::kVoiceOnImage, 84, 84},    {StoryPage::kVoiceOffImage, 84, 84},
    {StoryPage::kTextHiddenImage, 84, 84}, {StoryPage::kTextShownImage, 84, 84},
};
constexpr int kPictureWidth = 96;
constexpr int kPictureHeight = 72;
constexpr int kBackgroundWidth = 1024;
constexpr int kBackgroundHeight = 768;

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

class Collector {
public:
    void image(const std::string& path, int w, int h, int frames = 1, int columns = 0) {
        add({ResourceRegistry::Kind::Image, path, w, h, frames, columns});
    }
    // A size counts only when both sides are above zero, and its fractions are cut off. Otherwise
    // the extension decides: a .jpg is taken for a full background, and anything else gets the
    // small default. The match is case-sensitive.
    void picture(const char* name, eng::Size size = {}) {
        const std::string path = std::string("gfx/") + name;
        if (size.width > 0 && size.height > 0) {
            image(path, static_cast<int>(size.width), static_cast<int>(size.height));
        } else if (endsWith(path, ".jpg")) {
            image(path, kBackgroundWidth, kBackgroundHeight);
        } else {
            image(path, kPictureWidth, kPictureHeight);
        }
    }
    void sound(const char* name) {
        // Names come without their extension here. A null or empty one adds nothing, so optional
        // slots such as a page's track can be passed unchecked.
        if (name && *name) add({ResourceRegistry::Kind::Sound, std::string(name) + ".ogg"});
    }
    void font(const char* path) { add({ResourceRegistry::Kind::Font, path}); }
    void named(const SceneResource& r) {
        switch (r.kind) {
            case SceneResource::Kind::Image: image(r.file(), r.width, r.height, r.frames); break;
            case SceneResource::Kind::Sound: sound(r.path); break;
            case SceneResource::Kind::Font: font(r.path); break;
        }
    }
    std::vector<ResourceRegistry::Entry> take() {
        std::vector<ResourceRegistry::Entry> out;
        for (auto& [path, entry] : entries_) out.push_back(entry);
        return out;
    }

private:
    // The first size named for a path stands.
    void add(ResourceRegistry::Entry e) { entries_.emplace(e.path, std::move(e)); }
    std::map<std::string, ResourceRegistry::Entry> entries_;
};

}  // namespace

std::span<const StoryPageData* const> ResourceRegistry::pages() {
    // Built once, on the first call. The returned span points into this static vector, so callers
    // may keep it.
    static const std::vector<const StoryPageData*> pages = [] {
        std::vector<const StoryPageData*> out;
        for (const auto& page : SceneTable::kPages) out.push_back(&page.data());
        return out;
    }();
    return pages;
}

std::vector<ResourceRegistry::Entry> ResourceRegistry::all() {
    Collector c;
    for (const auto& f : kFrameSizes) c.image(std::string("gfx/") + f.image, f.width, f.height);
    for (const char* name : StoryPage::kFrameImages) c.picture(name);
    c.sound(StoryPage::kClickSound);
    c.font(StoryPage::kFont);
    for (const char* f : kOtherFonts) c.font(f);
    for (const StoryPageData* page : pages()) {
        for (const auto& sheet : page->sheets) {
            // Columns of 0 put all frames in one row, so the frame count becomes the divisor and
            // must not be 0. Rows round up: 10 frames in 4 columns give (10 + 3) / 4 = 3 rows, the
            // last one partly filled.
            const int columns = sheet.columns > 0 ? sheet.columns : sheet.frames;
            const int rows = (sheet.frames + columns - 1) / columns;
            c.image(sheet.path, static_cast<int>(sheet.frame.width) * columns,
                    static_cast<int>(sheet.frame.height) * rows, sheet.frames, sheet.columns);
        }
        for (const auto& part : page->pictures) {
            // Parts with a sheet number of 0 or more are skipped; the sheets themselves went in
            // above.
            if (part.sheet < 0) c.picture(part.image, part.placeholder);
        }
        c.sound(page->track);
        // Only the first `lines` clips are read, so that count must stay within the clips array.
        for (int k = 0; k < page->lines; ++k) c.sound(page->clips[static_cast<std::size_t>(k)]);
        for (const char* s : page->effects) c.sound(s);
        for (const char* s : page->otherSounds) c.sound(s);
    }
    // Story pages have an empty resource list in their rows, so this adds only what the other
    // scenes name.
    for (const auto& row : SceneTable::kRows) {
        for (const SceneResource& r : row.resources) c.named(r);
    }
    return c.take();
}
