/*
 * Applies a particle count to the flower preset.
 */
#include "engine/core/ParticleFlower.h"

namespace eng {
namespace {

ParticleSettings flowerSettings(int totalParticles) {
    ParticleSettings s = ParticleFlower::kSettings;
    // The rate stays at 250 a second, so a count of 50 fills in 0.2 s.
    s.totalParticles = totalParticles;
    return s;
}

}  // namespace

ParticleFlower::ParticleFlower(int totalParticles) : ParticleSystem(flowerSettings(totalParticles)) {}

ParticleFlower::Ptr ParticleFlower::create(int totalParticles) {
    return Node::create<ParticleFlower>(totalParticles);
}

}  // namespace eng
