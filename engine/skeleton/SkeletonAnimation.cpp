/*
 * Moves a node between holding borrowed data, owned data and nothing. The create functions hand
 * out a node only when its init function succeeds. Before taking anything new, both init functions
 * empty the node through release(), which the destructor runs too; loader_ and atlas_ are set only
 * when the data came from files.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/skeleton/SkeletonJson.h"

namespace eng {

SkeletonAnimation::~SkeletonAnimation() { release(); }

SkeletonAnimation::Ptr SkeletonAnimation::createWithData(SkeletonData* data, bool ownsData) {
    auto node = Node::create<SkeletonAnimation>();
    return node && node->initWithData(data, ownsData) ? node : nullptr;
}

SkeletonAnimation::Ptr SkeletonAnimation::createWithJsonFile(const std::string& jsonPath,
                                                             const std::string& atlasPath, float scale) {
    auto node = Node::create<SkeletonAnimation>();
    return node && node->initWithJsonFile(jsonPath, atlasPath, scale) ? node : nullptr;
}

bool SkeletonAnimation::initWithData(SkeletonData* data, bool ownsData) {
    // Going on would let release() delete owned data and then store the same, now dangling,
    // pointer.
    if (data && data == data_) return true;  // what it holds already: keep it as it is
    release();
    data_ = data;
    ownsData_ = data && ownsData;
    return data != nullptr;
}

bool SkeletonAnimation::initWithJsonFile(const std::string& jsonPath, const std::string& atlasPath,
                                         float scale) {
    release();
    SkeletonAtlas* atlas = SkeletonAtlas::createFromFile(atlasPath);
    AttachmentLoader* loader = AttachmentLoader::create(atlas);
    SkeletonJson reader(loader);
    reader.setScale(scale);
    SkeletonData* data = loader ? reader.readSkeletonDataFile(jsonPath) : nullptr;
    // Nothing is stored in the node yet, so the locals must be freed here. Either may be null, and
    // the node stays as empty as release() left it.
    if (!data) {
        AttachmentLoader::dispose(loader);
        SkeletonAtlas::dispose(atlas);
        return false;
    }
    data_ = data;
    ownsData_ = true;
    loader_ = loader;
    atlas_ = atlas;
    return true;
}

// Data first: its attachments point into the atlas.
void SkeletonAnimation::release() {
    if (ownsData_) SkeletonData::dispose(data_);
    AttachmentLoader::dispose(loader_);
    SkeletonAtlas::dispose(atlas_);
    data_ = nullptr;
    ownsData_ = false;
    loader_ = nullptr;
    atlas_ = nullptr;
}

}  // namespace eng
