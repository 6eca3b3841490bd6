#pragma once
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/skeleton/AttachmentLoader.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonData.h"

namespace eng {

// A node showing one skeleton. It holds the skeleton data either borrowed
// (the caller keeps it alive and disposes it) or owned; a node made from the
// two files owns the data, its loader and its atlas. Nothing in this engine
// draws skeletons: the node carries the data and nothing more.
class SkeletonAnimation : public Node {
public:
    using Ptr = std::shared_ptr<SkeletonAnimation>;

    SkeletonAnimation() = default;
    ~SkeletonAnimation() override;

    // Null when data is null or the files cannot be read.
    static Ptr createWithData(SkeletonData* data, bool ownsData = false);
    static Ptr createWithJsonFile(const std::string& jsonPath, const std::string& atlasPath, float scale = 1);

    // Replace what the node held (released first); false leaves it empty.
    bool initWithData(SkeletonData* data, bool ownsData = false);
    bool initWithJsonFile(const std::string& jsonPath, const std::string& atlasPath, float scale = 1);

    std::string typeName() const override { return "SkeletonAnimation"; }
    SkeletonData* getSkeletonData() const { return data_; }
    bool ownsSkeletonData() const { return ownsData_; }

private:
    void release();

    SkeletonData* data_ = nullptr;
    bool ownsData_ = false;
    AttachmentLoader* loader_ = nullptr;
    SkeletonAtlas* atlas_ = nullptr;
};

}  // namespace eng
