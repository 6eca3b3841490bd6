#pragma once
#include "engine/core/actions/FadeTo.h"

namespace eng {

// Fades the node to opacity 0 from its opacity when the action starts.
class FadeOut : public FadeTo {
public:
    using Ptr = std::shared_ptr<FadeOut>;
    explicit FadeOut(double duration) : FadeTo(duration, 0) {}
    static Ptr create(double duration);
};

}  // namespace eng
