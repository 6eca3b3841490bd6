#pragma once
#include <cstdint>

namespace eng {

// One seed for every random source of a run (--seed N), so one script gives
// one trace: the shared Mersenne Twister, the C library's plain random
// numbers, the clock time they are seeded from (fixed at N seconds) and the
// seeds of the particle emitters made afterwards.
class SeededRun {
public:
    static void apply(std::uint32_t seed);
};

}  // namespace eng
