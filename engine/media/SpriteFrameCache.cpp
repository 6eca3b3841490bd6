/*
 * Loads frame atlases into a map from frame name to frame, and records under each plist's resolved
 * path the names it gave. That record makes a repeated load return at once and lets a file's
 * frames be removed together. A load resolves the path, parses the plist, finds the image and then
 * registers the usable frames. Neither map changes until the texture is there, so a failed load
 * leaves both as they were.
 */
#include "engine/media/SpriteFrameCache.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/media/Plist.h"
#include "engine/media/TextureCache.h"
#include "engine/system/FileUtils.h"

namespace eng {
namespace {

// "{{x,y},{w,h}}"
bool parseRect(const std::string& s, Rect& r) {
    // A space in the format matches any run of whitespace or none, so "{{2,4},{30,16}}" gives x 2,
    // y 4, w 30, h 16 with or without spaces.
    return std::sscanf(s.c_str(), " { { %f , %f } , { %f , %f } }", &r.x, &r.y, &r.w, &r.h) == 4;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // The slash is kept so that a file name can be appended: "ui/a.plist" gives "ui/", and
    // "a.plist" gives an empty string.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath, const std::string& imagePath) {
    FileUtils& files = FileUtils::getInstance();
    const std::string full = files.fullPathForFilename(plistPath);
    // For a plist already loaded, imagePath is not looked at.
    if (namesByFile_.count(full)) return true;
    const std::string xml = files.getStringFromFile(full);
    if (xml.empty()) {
        ENG_LOGE("SpriteFrameCache", "atlas %s: no such file", full.c_str());
        return false;
    }
    const auto root = Plist::parse(xml);
    const Plist* frames = root ? root->find("frames") : nullptr;
    if (!frames || frames->kind() != Plist::Kind::Dict) {
        ENG_LOGE("SpriteFrameCache", "atlas %s: no frames", full.c_str());
        return false;
    }
    std::string image = imagePath;
    if (image.empty()) {
        const Plist* meta = root->find("metadata");
        const Plist* name = meta ? meta->find("textureFileName") : nullptr;
        // A named image is looked for beside the plist; with no name, "ui/a.plist" gives
        // "ui/a.png".
        image = name ? folderOf(full) + name->text() : full.substr(0, full.rfind('.')) + ".png";
    }
    TexturePtr texture = TextureCache::getInstance().addImage(image);
    if (!texture) return false;

    std::vector<std::string> names;
    for (const auto& [name, entry] : frames->entries()) {
        const Plist* rect = entry.find("frame");
        // Two key spellings are accepted for the rectangle and for the rotation flag; the shorter
        // wins when both are present.
        if (!rect) rect = entry.find("textureRect");
        const Plist* rotated = entry.find("rotated");
        if (!rotated) rotated = entry.find("textureRotated");
        Rect r;
        if (!rect || !parseRect(rect->text(), r)) {
            ENG_LOGW("SpriteFrameCache", "atlas %s: frame %s has no rectangle", full.c_str(), name.c_str());
            // An unusable entry is skipped without failing the load, so the result can be true
            // with frames left out.
            continue;
        }
        if (rotated && rotated->boolean()) {
            ENG_LOGW("SpriteFrameCache", "atlas %s: rotated frame %s not supported", full.c_str(),
                     name.c_str());
            continue;
        }
        // A name already in the map now leads to the new frame; the frames of one file share its
        // texture.
        frames_[name] = std::make_shared<SpriteFrame>(SpriteFrame{texture, r, name});
        names.push_back(name);
    }
    // Recorded even when no entry was usable, so the file still counts as loaded.
    namesByFile_[full] = std::move(names);
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plistPath) const {
    return namesByFile_.count(FileUtils::getInstance().fullPathForFilename(plistPath)) > 0;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistPath) {
    auto it = namesByFile_.find(FileUtils::getInstance().fullPathForFilename(plistPath));
    if (it == namesByFile_.end()) return;
    for (const auto& name : it->second) frames_.erase(name);
    namesByFile_.erase(it);
}

SpriteFramePtr SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeAll() {
    frames_.clear();
    namesByFile_.clear();
}

}  // namespace eng
