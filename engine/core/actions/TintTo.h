#pragma once
#include "engine/core/Action.h"
#include "engine/core/Geometry.h"

namespace eng {

// Changes the node's colour from its colour when the action starts.
class TintTo : public IntervalAction {
public:
    using Ptr = std::shared_ptr<TintTo>;
    TintTo(double duration, Color3B color) : IntervalAction(duration), end_(color) {}
    static Ptr create(double duration, Color3B color);
    void start(Node* target) override;
    void update(float t) override;

private:
    Color3B start_;
    Color3B end_;
};

}  // namespace eng
