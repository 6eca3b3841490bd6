/*
 * Wraps the create functions of the action classes in short free functions, so a whole animation
 * can be written as one nested expression. The return type decides what fits where: timed builders
 * give an IntervalActionPtr, which the easing functions at the end take and give back, while seq,
 * spawn, repeat, forever, delay and the instant ones give a plain ActionPtr, which can be composed
 * but not eased. Nothing runs here; the actions start when a node runs them.
 */
#pragma once
// Short builders for writing animations as data:
//   using namespace eng::act;
//   node->runAction(seq({delay(0.5), call([this] { sKura(); }),
//                        spawn({moveBy(1.0, {40, 0}), rotateBy(1.0, 15)}),
//                        bounceOut(moveBy(0.75, {0, -1024}))}));
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/Animation.h"
#include "engine/core/actions/Animate.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/EaseAction.h"
#include "engine/core/actions/Easing.h"
#include "engine/core/actions/FadeIn.h"
#include "engine/core/actions/FadeOut.h"
#include "engine/core/actions/FadeTo.h"
#include "engine/core/actions/FlipX.h"
#include "engine/core/actions/Hide.h"
#include "engine/core/actions/JumpBy.h"
#include "engine/core/actions/JumpTo.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/MoveTo.h"
#include "engine/core/actions/Place.h"
#include "engine/core/actions/ProgressTo.h"
#include "engine/core/actions/Repeat.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/RotateBy.h"
#include "engine/core/actions/RotateTo.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Show.h"
#include "engine/core/actions/Spawn.h"
#include "engine/core/actions/TintTo.h"
#include "engine/core/actions/ToggleVisibility.h"

namespace eng::act {

// Composition
inline ActionPtr seq(std::initializer_list<ActionPtr> steps) { return Sequence::create(steps); }
inline ActionPtr spawn(std::initializer_list<ActionPtr> parts) { return Spawn::create(parts); }
// Gives null for a null action. With 3 rounds of a 2 second action it lasts 6 seconds.
inline ActionPtr repeat(const ActionPtr& action, int times) { return Repeat::create(action, times); }
// Its duration is infinite and it is never done, so it ends only by being stopped.
inline ActionPtr forever(const ActionPtr& action) { return RepeatForever::create(action); }
inline ActionPtr delay(double seconds) { return DelayTime::create(seconds); }
inline ActionPtr call(std::function<void()> fn) { return CallFunc::create(std::move(fn)); }

// Place and motion
inline IntervalActionPtr moveBy(double seconds, Vec2 offset) { return MoveBy::create(seconds, offset); }
// Sets the position from its own start and end at every step, so moves made by others meanwhile
// are lost; moveBy keeps them and adds up.
inline IntervalActionPtr moveTo(double seconds, Vec2 place) { return MoveTo::create(seconds, place); }
inline ActionPtr place(Vec2 place) { return Place::create(place); }
// The height is the top of each arc above the straight path: with 2 jumps and height 100, progress
// 0.25 is halfway through the first arc, and the lift is 100 * 4 * 0.5 * 0.5 = 100.
inline IntervalActionPtr jumpBy(double seconds, Vec2 offset, float height, int jumps) {
    return JumpBy::create(seconds, offset, height, jumps);
}
inline IntervalActionPtr jumpTo(double seconds, Vec2 place, float height, int jumps) {
    return JumpTo::create(seconds, place, height, jumps);
}
inline IntervalActionPtr rotateBy(double seconds, float degrees) {
    return RotateBy::create(seconds, degrees);
}
inline IntervalActionPtr rotateTo(double seconds, float degrees) {
    return RotateTo::create(seconds, degrees);
}
inline IntervalActionPtr scaleTo(double seconds, float scale) { return ScaleTo::create(seconds, scale); }
inline IntervalActionPtr scaleTo(double seconds, float sx, float sy) {
    return ScaleTo::create(seconds, sx, sy);
}

// Appearance
inline IntervalActionPtr fadeIn(double seconds) { return FadeIn::create(seconds); }
inline IntervalActionPtr fadeOut(double seconds) { return FadeOut::create(seconds); }
// The opacity is a byte, so an int argument of 300 would wrap to 44.
inline IntervalActionPtr fadeTo(double seconds, unsigned char opacity) {
    return FadeTo::create(seconds, opacity);
}
inline IntervalActionPtr tintTo(double seconds, Color3B color) { return TintTo::create(seconds, color); }
inline ActionPtr show() { return Show::create(); }
inline ActionPtr hide() { return Hide::create(); }
inline ActionPtr toggleVisibility() { return ToggleVisibility::create(); }
inline ActionPtr flipX(bool flipped) { return FlipX::create(flipped); }
inline IntervalActionPtr frames(std::vector<SpriteFrame> list, double delayPerFrame) {
    return Animate::create(std::move(list), delayPerFrame);
}
// One sprite's own run of a shared animation.
inline IntervalActionPtr animate(const Animation& animation) { return animation.action(); }
inline IntervalActionPtr progressTo(double seconds, float percentage) {
    return ProgressTo::create(seconds, percentage);
}

// Easings
inline IntervalActionPtr eased(const IntervalActionPtr& a, EaseAction::Curve curve) {
    // Null in gives null out, and since the result is an interval action, easings can be nested.
    return EaseAction::create(a, std::move(curve));
}
inline IntervalActionPtr sineIn(const IntervalActionPtr& a) { return eased(a, easing::sineIn); }
inline IntervalActionPtr sineOut(const IntervalActionPtr& a) { return eased(a, easing::sineOut); }
inline IntervalActionPtr sineInOut(const IntervalActionPtr& a) { return eased(a, easing::sineInOut); }
inline IntervalActionPtr backIn(const IntervalActionPtr& a) { return eased(a, easing::backIn); }
inline IntervalActionPtr backOut(const IntervalActionPtr& a) { return eased(a, easing::backOut); }
inline IntervalActionPtr bounceOut(const IntervalActionPtr& a) { return eased(a, easing::bounceOut); }
// t^rate
inline IntervalActionPtr easeIn(const IntervalActionPtr& a, float rate) {
    // The rate is captured by value because the curve outlives this call.
    return eased(a, [rate](float t) { return easing::rateIn(t, rate); });
}
// t^(1/rate): with rate 0.5 this is t^2
inline IntervalActionPtr easeOut(const IntervalActionPtr& a, float rate) {
    // With rate 2, progress 0.25 becomes 0.25^(1/2) = 0.5, so the action starts fast.
    return eased(a, [rate](float t) { return easing::rateOut(t, rate); });
}

}  // namespace eng::act
