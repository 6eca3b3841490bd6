#pragma once
#include "engine/core/Action.h"

namespace eng {

// Changes a progress bar's percentage from its value when the action starts
// to a target (0-100). Other nodes are left alone.
class ProgressTo : public IntervalAction {
public:
    using Ptr = std::shared_ptr<ProgressTo>;
    ProgressTo(double duration, float percentage) : IntervalAction(duration), end_(percentage) {}
    static Ptr create(double duration, float percentage);
    void start(Node* target) override;
    void update(float t) override;

private:
    float start_ = 0;
    float end_;
};

}  // namespace eng
