/*
 * Builds the explosion preset for a given count before the base constructor runs; 50 particles
 * give a rate of 50 / 0.1 = 500 a second.
 */
#include "engine/core/ParticleExplosion.h"

#include <algorithm>

namespace eng {
namespace {

ParticleSettings explosionSettings(int totalParticles) {
    ParticleSettings s = ParticleExplosion::kSettings;
    // A negative count becomes 0, which emits nothing.
    s.totalParticles = std::max(0, totalParticles);
    s.emissionRate = static_cast<float>(s.totalParticles) / ParticleExplosion::kBurstSeconds;
    return s;
}

}  // namespace

ParticleExplosion::ParticleExplosion(int totalParticles)
    : ParticleSystem(explosionSettings(totalParticles)) {}

ParticleExplosion::Ptr ParticleExplosion::create(int totalParticles) {
    return Node::create<ParticleExplosion>(totalParticles);
}

}  // namespace eng
