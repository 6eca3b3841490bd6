#pragma once
#include "engine/core/Action.h"
#include "engine/core/Geometry.h"

namespace eng {

// Moves the node from where it stands when the action starts to a place.
class MoveTo : public IntervalAction {
public:
    using Ptr = std::shared_ptr<MoveTo>;
    MoveTo(double duration, Vec2 place) : IntervalAction(duration), end_(place) {}
    static Ptr create(double duration, Vec2 place);
    void start(Node* target) override;
    void update(float t) override;

private:
    Vec2 start_;
    Vec2 end_;
};

}  // namespace eng
