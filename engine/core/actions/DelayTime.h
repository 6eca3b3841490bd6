#pragma once
#include "engine/core/Action.h"

namespace eng {

// Waits. A zero delay is done in its first step and uses no time.
class DelayTime : public IntervalAction {
public:
    using Ptr = std::shared_ptr<DelayTime>;
    explicit DelayTime(double duration) : IntervalAction(duration) {}
    static Ptr create(double duration);
    void update(float) override {}
};

}  // namespace eng
