#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/SpriteFrame.h"

namespace eng {

// Named frames of loaded frame atlases (a property-list description and its image).
class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // Loads the atlas's frames; the image comes through the TextureCache. An
    // empty imagePath takes the one the description names, else the plist's
    // name with ".png". False when the description or image is missing or malformed.
    bool addSpriteFramesWithFile(const std::string& plistPath, const std::string& imagePath = {});
    bool isSpriteFramesWithFileLoaded(const std::string& plistPath) const;
    void removeSpriteFramesFromFile(const std::string& plistPath);
    // Null when no loaded atlas has the name.
    SpriteFramePtr getSpriteFrameByName(const std::string& name) const;
    void removeAll();

private:
    SpriteFrameCache() = default;
    std::map<std::string, SpriteFramePtr> frames_;
    std::map<std::string, std::vector<std::string>> namesByFile_;
};

}  // namespace eng
