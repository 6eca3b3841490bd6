/*
 * Passes one seed on to four places; the time source captures it by value, so it outlives this
 * call.
 */
#include "engine/system/SeededRun.h"

#include <ctime>

#include "engine/core/ParticleSystem.h"
#include "engine/system/CRandom.h"
#include "engine/system/Random.h"

namespace eng {

void SeededRun::apply(std::uint32_t seed) {
    Random::seed(seed);
    CRandom::seed(seed);
    CRandom::setTimeSource([seed] { return static_cast<std::time_t>(seed); });
    ParticleSystem::seedEmitters(seed);
}

}  // namespace eng
