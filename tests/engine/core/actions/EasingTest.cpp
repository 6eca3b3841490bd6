/*
 * Checks each easing curve at both ends, outside its range and at two inner points, one table row
 * per curve.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/actions/Easing.h"

namespace kaltest {
namespace {

using namespace eng;

struct EasingRow {
    const char* name;
    std::function<float(float)> curve;
    float at025;
    float at05;
};

TEST(Easing, ValuesAndExactEnds) {
    const EasingRow rows[] = {
        {"sineIn", easing::sineIn, 0.076120f, 0.292893f},
        {"sineOut", easing::sineOut, 0.382683f, 0.707107f},
        {"sineInOut", easing::sineInOut, 0.146447f, 0.5f},
        {"backIn", easing::backIn, -0.064137f, -0.087698f},
        {"backOut", easing::backOut, 0.817410f, 1.087698f},
        {"bounceOut", easing::bounceOut, 0.472656f, 0.765625f},
        {"in rate 0.5", [](float t) { return easing::rateIn(t, 0.5f); }, 0.5f, 0.707107f},
        // Out with rate 0.5 is t^2: the story's panels start slowly.
        {"out rate 0.5", [](float t) { return easing::rateOut(t, 0.5f); }, 0.0625f, 0.25f},
        {"out rate 2", [](float t) { return easing::rateOut(t, 2.0f); }, 0.5f, 0.707107f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The ends are compared exactly, so an eased action can land right on its target. Input
        // outside 0 to 1 is held at the nearer end; without that, a root such as rate 0.5 of -0.5
        // would give no number.
        EXPECT_EQ(row.curve(0.0f), 0.0f);
        EXPECT_EQ(row.curve(1.0f), 1.0f);
        EXPECT_EQ(row.curve(-0.5f), 0.0f);
        EXPECT_EQ(row.curve(1.5f), 1.0f);
        EXPECT_NEAR(row.curve(0.25f), row.at025, 1e-5);
        EXPECT_NEAR(row.curve(0.5f), row.at05, 1e-5);
    }
}

}  // namespace
}  // namespace kaltest
