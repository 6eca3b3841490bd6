#pragma once
#include "engine/core/Action.h"

namespace eng {

// Turns the node straight to an angle in degrees, taking no shortcut: from
// 350 to 10 it turns back by 340.
class RotateTo : public IntervalAction {
public:
    using Ptr = std::shared_ptr<RotateTo>;
    RotateTo(double duration, float degrees) : IntervalAction(duration), end_(degrees) {}
    static Ptr create(double duration, float degrees);
    void start(Node* target) override;
    void update(float t) override;

private:
    float start_ = 0;
    float end_;
};

}  // namespace eng
