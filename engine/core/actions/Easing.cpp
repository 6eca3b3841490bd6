/*
 * Computes the progress curves as pure functions. Each goes through clamped(), which settles the
 * ends, so the formulas only see values between 0 and 1.
 */
#include "engine/core/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace eng::easing {

namespace {

constexpr float kHalfPi = std::numbers::pi_v<float> / 2;
constexpr float kOvershoot = 1.70158f;

// The curve is only evaluated strictly inside (0, 1), so the ends are exact.
template <typename F>
float clamped(float t, F curve) {
    // Written as a negation so that NaN also gives 0.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return curve(t);
}

}  // namespace

float sineIn(float t) {
    return clamped(t, [](float x) { return 1 - std::cos(x * kHalfPi); });
}

float sineOut(float t) {
    return clamped(t, [](float x) { return std::sin(x * kHalfPi); });
}

float sineInOut(float t) {
    return clamped(t, [](float x) { return 0.5f * (1 - std::cos(x * std::numbers::pi_v<float>)); });
}

// At 0.5 this is 0.25 * (1.35079 - 1.70158), about -0.088.
float backIn(float t) {
    return clamped(t, [](float x) { return x * x * ((kOvershoot + 1) * x - kOvershoot); });
}

float backOut(float t) {
    return clamped(t, [](float x) {
        const float u = x - 1;
        return u * u * ((kOvershoot + 1) * u + kOvershoot) + 1;
    });
}

// Four parabolas with the same steepness. The first reaches 1 at x = 1/2.75; the later ones dip to
// 0.75, 0.9375 and 0.984375, each shallower, and touch 1 where they meet.
float bounceOut(float t) {
    return clamped(t, [](float x) {
        constexpr float k = 7.5625f;
        if (x < 1 / 2.75f) return k * x * x;
        if (x < 2 / 2.75f) {
            x -= 1.5f / 2.75f;
            return k * x * x + 0.75f;
        }
        if (x < 2.5f / 2.75f) {
            x -= 2.25f / 2.75f;
            return k * x * x + 0.9375f;
        }
        x -= 2.625f / 2.75f;
        return k * x * x + 0.984375f;
    });
}

float rateIn(float t, float rate) {
    // A rate of 0 or less jumps to 1 as soon as t is above 0.
    return clamped(t, [rate](float x) { return rate > 0 ? std::pow(x, rate) : 1.0f; });
}

float rateOut(float t, float rate) {
    // The check also keeps 1 / rate from dividing by zero.
    return clamped(t, [rate](float x) { return rate > 0 ? std::pow(x, 1 / rate) : 1.0f; });
}

}  // namespace eng::easing
