#pragma once
#include "engine/core/actions/FadeTo.h"

namespace eng {

// Fades the node to opacity 255 from its opacity when the action starts.
class FadeIn : public FadeTo {
public:
    using Ptr = std::shared_ptr<FadeIn>;
    explicit FadeIn(double duration) : FadeTo(duration, 255) {}
    static Ptr create(double duration);
};

}  // namespace eng
