#pragma once
#include <cstdint>
#include <random>

namespace eng {

// The one shared Mersenne Twister (32-bit) of the engine. Seeded from the
// system's entropy on first use; tests seed it for a fixed sequence.
class Random {
public:
    static std::mt19937& engine();
    static void seed(std::uint32_t value);
    // Uniform in low..high, both ends included; bounds given the wrong way
    // round are swapped.
    static int uniform(int low, int high);
};

}  // namespace eng
