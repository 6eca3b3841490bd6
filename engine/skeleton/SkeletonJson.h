#pragma once
#include <string>

#include "engine/skeleton/AttachmentLoader.h"
#include "engine/skeleton/SkeletonData.h"

namespace eng {

// Reads skeleton data from the JSON skeleton format, resolving region
// attachments through a loader. The scale multiplies bone lengths and
// positions and attachment offsets and sizes.
class SkeletonJson {
public:
    explicit SkeletonJson(const AttachmentLoader* loader) : loader_(loader) {}

    void setScale(float scale) { scale_ = scale; }
    float getScale() const { return scale_; }

    // A new data object the caller owns, or null with getError() telling why.
    SkeletonData* readSkeletonDataFile(const std::string& path);
    SkeletonData* readSkeletonData(const std::string& json);
    const std::string& getError() const { return error_; }

private:
    const AttachmentLoader* loader_;
    float scale_ = 1;
    std::string error_;
};

}  // namespace eng
