/*
 * Blends red, green and blue separately from the colour captured in start() to the target colour.
 */
#include "engine/core/actions/TintTo.h"

#include "engine/core/Node.h"
#include "engine/core/actions/ChannelLerp.h"

namespace eng {

TintTo::Ptr TintTo::create(double duration, Color3B color) {
    return std::make_shared<TintTo>(duration, color);
}

void TintTo::start(Node* target) {
    IntervalAction::start(target);
    if (target_) start_ = target_->getColor();
}

void TintTo::update(float t) {
    // Without a target start() captured no colour, so there is nothing to blend from.
    if (!target_) return;
    target_->setColor({lerpChannel(start_.r, end_.r, t), lerpChannel(start_.g, end_.g, t),
                       lerpChannel(start_.b, end_.b, t)});
}

}  // namespace eng
