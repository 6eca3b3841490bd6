#pragma once
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonAtlas.h"

namespace eng {

// A skeleton as read from its JSON file: bones in parent-first order, slots
// in draw order, skins of region attachments resolved against an atlas, and
// the animation names. Lengths and positions are already scaled.
class SkeletonData {
public:
    struct Bone {
        std::string name;
        int parent = -1;  // index into bones(), -1 for the root
        float length = 0;
        float x = 0;
        float y = 0;
        float rotation = 0;
        float scaleX = 1;
        float scaleY = 1;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        std::string attachment;  // shown at set-up; empty for none
    };
    struct Attachment {
        int slot = 0;
        std::string name;
        std::string path;  // region name in the atlas
        const SkeletonAtlas::Region* region = nullptr;
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
        float rotation = 0;
        float scaleX = 1;
        float scaleY = 1;
    };
    struct Skin {
        std::string name;
        std::vector<Attachment> attachments;
        const Attachment* find(int slot, const std::string& name) const;
    };

    SkeletonData() = default;
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;
    static void dispose(SkeletonData* data);

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Skin> skins;
    std::vector<std::string> animations;

    // Index by name, -1 when absent.
    int findBone(const std::string& name) const;
    int findSlot(const std::string& name) const;
    const Skin* findSkin(const std::string& name) const;
    bool hasAnimation(const std::string& name) const;
};

}  // namespace eng
