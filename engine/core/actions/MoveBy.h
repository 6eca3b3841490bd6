#pragma once
#include "engine/core/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/actions/RelativeValue.h"

namespace eng {

// Moves the node by an offset from where it stands when the action starts.
class MoveBy : public IntervalAction {
public:
    using Ptr = std::shared_ptr<MoveBy>;
    MoveBy(double duration, Vec2 offset) : IntervalAction(duration), offset_(offset) {}
    static Ptr create(double duration, Vec2 offset);
    void start(Node* target) override;
    void update(float t) override;

private:
    Vec2 offset_;
    RelativeValue<Vec2> position_;
};

}  // namespace eng
