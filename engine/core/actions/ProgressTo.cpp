/*
 * Drives a ProgressTimer's percentage from its value at start to the goal.
 */
#include "engine/core/actions/ProgressTo.h"

#include <cmath>

#include "engine/core/ProgressTimer.h"

namespace eng {

ProgressTo::Ptr ProgressTo::create(double duration, float percentage) {
    return std::make_shared<ProgressTo>(duration, percentage);
}

void ProgressTo::start(Node* target) {
    IntervalAction::start(target);
    if (auto* bar = dynamic_cast<ProgressTimer*>(target_)) start_ = bar->getPercentage();
}

void ProgressTo::update(float t) {
    // The cast is repeated on each update, so on other node types the action just takes its time.
    if (auto* bar = dynamic_cast<ProgressTimer*>(target_)) bar->setPercentage(std::lerp(start_, end_, t));
}

}  // namespace eng
