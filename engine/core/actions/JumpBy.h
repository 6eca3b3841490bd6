#pragma once
#include "engine/core/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/actions/RelativeValue.h"

namespace eng {

// Moves the node by an offset along a number of parabolic arcs of a height
// (negative: arcs bend downward). Ends exactly at start + offset.
class JumpBy : public IntervalAction {
public:
    using Ptr = std::shared_ptr<JumpBy>;
    JumpBy(double duration, Vec2 offset, float height, int jumps)
        : IntervalAction(duration), offset_(offset), height_(height), jumps_(jumps) {}
    static Ptr create(double duration, Vec2 offset, float height, int jumps);
    void start(Node* target) override;
    void update(float t) override;

protected:
    Vec2 offset_;

private:
    float height_;
    int jumps_;
    RelativeValue<Vec2> position_;
};

}  // namespace eng
