#pragma once
#include "engine/core/Action.h"
#include "engine/core/actions/RelativeValue.h"

namespace eng {

// Turns the node by an angle in degrees (positive clockwise) from how it is
// turned when the action starts. Angles are not normalised.
class RotateBy : public IntervalAction {
public:
    using Ptr = std::shared_ptr<RotateBy>;
    RotateBy(double duration, float degrees) : IntervalAction(duration), degrees_(degrees) {}
    static Ptr create(double duration, float degrees);
    void start(Node* target) override;
    void update(float t) override;

private:
    float degrees_;
    RelativeValue<float> rotation_;
};

}  // namespace eng
