#pragma once
#include <string>

#include "engine/skeleton/SkeletonAtlas.h"

namespace eng {

// Resolves the region attachments of a skeleton against one atlas. It does
// not own the atlas, which must outlive it and every skeleton read with it.
class AttachmentLoader {
public:
    // Null for a null atlas.
    static AttachmentLoader* create(const SkeletonAtlas* atlas);
    static void dispose(AttachmentLoader* loader);

    const SkeletonAtlas* atlas() const { return atlas_; }
    // The atlas region an attachment's image path names; null (and a log
    // line) when the atlas has none.
    const SkeletonAtlas::Region* findRegion(const std::string& path) const;

private:
    explicit AttachmentLoader(const SkeletonAtlas* atlas) : atlas_(atlas) {}
    const SkeletonAtlas* atlas_;
};

}  // namespace eng
