#pragma once

namespace eng::easing {

// Progress curves for eased actions. Each maps 0 to 0 and 1 to 1 exactly;
// inputs outside 0..1 are clamped. Back curves overshoot in between.
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float backIn(float t);
float backOut(float t);
float bounceOut(float t);
// Rate curves: in is t^rate, out is t^(1/rate). So "out with rate 0.5" is
// t^2 and starts slowly; a rate above 1 makes out start fast.
float rateIn(float t, float rate);
float rateOut(float t, float rate);

}  // namespace eng::easing
