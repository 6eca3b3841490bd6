/*
 * Turns a fixed place into an offset, then lets JumpBy do the motion.
 */
#include "engine/core/actions/JumpTo.h"

#include "engine/core/Node.h"

namespace eng {

JumpTo::Ptr JumpTo::create(double duration, Vec2 place, float height, int jumps) {
    return std::make_shared<JumpTo>(duration, place, height, jumps);
}

void JumpTo::start(Node* target) {
    // Recomputed on every start, so a repeated run still lands on place_.
    if (target) offset_ = place_ - target->getPosition();
    JumpBy::start(target);
}

}  // namespace eng
