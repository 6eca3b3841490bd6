#pragma once
#include <ctime>
#include <functional>

namespace eng {

// The C library's plain random numbers (one state for the whole process).
// Unseeded it runs as if seeded with 1, as the C library does; seeding from
// the clock reads a replaceable time source so tests get fixed sequences.
class CRandom {
public:
    using TimeSource = std::function<std::time_t()>;

    // 0 to max(), like rand().
    static int next();
    static int max();
    static void seed(unsigned value);
    static void seedFromClock();
    // An empty source brings back the wall clock.
    static void setTimeSource(TimeSource source);
    // Back to the unseeded state and the wall clock (tests).
    static void reset();
};

}  // namespace eng
