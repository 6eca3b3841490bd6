/*
 * Reads the opacity at start and writes a blend of it and the goal on each update.
 */
#include "engine/core/actions/FadeTo.h"

#include "engine/core/Node.h"
#include "engine/core/actions/ChannelLerp.h"

namespace eng {

FadeTo::Ptr FadeTo::create(double duration, unsigned char opacity) {
    return std::make_shared<FadeTo>(duration, opacity);
}

void FadeTo::start(Node* target) {
    IntervalAction::start(target);
    // Read here, not at creation, so earlier steps' changes count.
    if (target_) start_ = target_->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(lerpChannel(start_, end_, t));
}

}  // namespace eng
