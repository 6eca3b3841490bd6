#pragma once
#include <functional>

#include "engine/core/Action.h"

namespace eng {

// Runs an interval action along a progress curve (see Easing.h): the wrapped
// action receives curve(t) instead of t. It lasts as long as the action.
class EaseAction : public IntervalAction {
public:
    using Ptr = std::shared_ptr<EaseAction>;
    using Curve = std::function<float(float)>;
    EaseAction(IntervalActionPtr action, Curve curve);
    // Null when there is no action to ease.
    static Ptr create(const IntervalActionPtr& action, Curve curve);

    void start(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    IntervalActionPtr action_;
    Curve curve_;
};

}  // namespace eng
