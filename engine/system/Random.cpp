/*
 * Draws and reseeds share one function-local generator, so after a fixed seed the results still
 * depend on the order of draws.
 */
#include "engine/system/Random.h"

#include <utility>

namespace eng {

std::mt19937& Random::engine() {
    static std::mt19937 shared{std::random_device{}()};
    return shared;
}

void Random::seed(std::uint32_t value) { engine().seed(value); }

int Random::uniform(int low, int high) {
    if (low > high) std::swap(low, high);
    return std::uniform_int_distribution<int>(low, high)(engine());
}

}  // namespace eng
