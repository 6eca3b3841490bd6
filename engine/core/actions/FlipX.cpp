/*
 * Sets a sprite's mirroring; the cast gives null for other nodes and for no target.
 */
#include "engine/core/actions/FlipX.h"

#include "engine/core/Sprite.h"

namespace eng {

FlipX::Ptr FlipX::create(bool flipped) { return std::make_shared<FlipX>(flipped); }

void FlipX::execute() {
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFlippedX(flipped_);
}

}  // namespace eng
