#pragma once
#include "engine/core/actions/JumpBy.h"

namespace eng {

// Jumps from where the node stands when the action starts to a place.
class JumpTo : public JumpBy {
public:
    using Ptr = std::shared_ptr<JumpTo>;
    JumpTo(double duration, Vec2 place, float height, int jumps)
        : JumpBy(duration, {}, height, jumps), place_(place) {}
    static Ptr create(double duration, Vec2 place, float height, int jumps);
    void start(Node* target) override;

private:
    Vec2 place_;
};

}  // namespace eng
