/*
 * Binds name lookups to one atlas; create() refuses a null one, so findRegion() can use atlas_
 * unchecked and adds a log line for each miss.
 */
#include "engine/skeleton/AttachmentLoader.h"

#include "engine/core/Log.h"

namespace eng {

AttachmentLoader* AttachmentLoader::create(const SkeletonAtlas* atlas) {
    if (!atlas) {
        ENG_LOGE("Skeleton", "attachment loader needs an atlas");
        return nullptr;
    }
    return new AttachmentLoader(atlas);
}

// Null is fine here: delete ignores it.
void AttachmentLoader::dispose(AttachmentLoader* loader) { delete loader; }

const SkeletonAtlas::Region* AttachmentLoader::findRegion(const std::string& path) const {
    const auto* region = atlas_->findRegion(path);
    if (!region) ENG_LOGE("Skeleton", "region not found in atlas: %s", path.c_str());
    return region;
}

}  // namespace eng
