/*
 * Builds a frame animation, raising a negative delay to zero, and makes a new Animate action for
 * each call.
 */
#include "engine/core/Animation.h"

#include <algorithm>

#include "engine/core/actions/Animate.h"

namespace eng {

Animation::Animation(std::vector<SpriteFrame> frames, double delayPerFrame)
    : frames_(std::move(frames)), delay_(std::max(delayPerFrame, 0.0)) {}

IntervalActionPtr Animation::action() const { return Animate::create(frames_, delay_); }

}  // namespace eng
