/*
 * Changes both scale factors from the values read in start to fixed ends, each on its own.
 */
#include "engine/core/actions/ScaleTo.h"

#include <cmath>

#include "engine/core/Node.h"

namespace eng {

ScaleTo::Ptr ScaleTo::create(double duration, float scale) { return create(duration, scale, scale); }

ScaleTo::Ptr ScaleTo::create(double duration, float scaleX, float scaleY) {
    return std::make_shared<ScaleTo>(duration, scaleX, scaleY);
}

void ScaleTo::start(Node* target) {
    IntervalAction::start(target);
    if (!target_) return;
    startX_ = target_->getScaleX();
    startY_ = target_->getScaleY();
}

void ScaleTo::update(float t) {
    // From 1 to 3, progress 0.5 gives 2; eased progress above 1 goes past the end.
    if (target_) target_->setScale(std::lerp(startX_, endX_, t), std::lerp(startY_, endY_, t));
}

}  // namespace eng
