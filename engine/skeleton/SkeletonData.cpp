/*
 * Lookups over the vectors of a read skeleton, each a linear scan that stops at the first match.
 * The pointers handed out lead into those vectors, so adding or removing elements can invalidate
 * them.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace eng {
namespace {

template <typename T>
int indexByName(const std::vector<T>& items, const std::string& name) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

// Both slot and name must match, since two slots of a skin can use the same attachment name.
const SkeletonData::Attachment* SkeletonData::Skin::find(int slot, const std::string& name) const {
    for (const auto& a : attachments) {
        if (a.slot == slot && a.name == name) return &a;
    }
    return nullptr;
}

void SkeletonData::dispose(SkeletonData* data) { delete data; }

int SkeletonData::findBone(const std::string& name) const { return indexByName(bones, name); }

int SkeletonData::findSlot(const std::string& name) const { return indexByName(slots, name); }

const SkeletonData::Skin* SkeletonData::findSkin(const std::string& name) const {
    const int i = indexByName(skins, name);
    return i < 0 ? nullptr : &skins[static_cast<size_t>(i)];
}

bool SkeletonData::hasAnimation(const std::string& name) const {
    return std::find(animations.begin(), animations.end(), name) != animations.end();
}

}  // namespace eng
