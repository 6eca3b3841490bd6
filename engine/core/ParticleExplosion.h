#pragma once
#include "engine/core/ParticleSystem.h"

namespace eng {

// The ready-made explosion emitter: a quick radial pop of warm sparks that
// shrink and fade. Made with its particle count; the whole count leaves in
// the first tenth of a second (fewer when the duration is shorter).
class ParticleExplosion : public ParticleSystem {
public:
    using Ptr = std::shared_ptr<ParticleExplosion>;

    // The preset, in one place; the emission rate is the count divided by
    // kBurstSeconds.
    static constexpr float kBurstSeconds = 0.1f;
    static constexpr ParticleSettings kSettings{
        .totalParticles = 0,  // given at creation
        .duration = kBurstSeconds,
        .emissionRate = 0,  // count / kBurstSeconds
        .angle = 90,
        .angleVar = 360,  // every direction
        .speed = 70,
        .speedVar = 40,
        .gravity = {0, 0},
        .tangentialAccel = 0,
        .tangentialAccelVar = 0,
        .life = 1.0f,
        .lifeVar = 0.5f,
        .posVar = {0, 0},
        .startSize = 15,
        .startSizeVar = 10,
        .endSize = 0,  // shrinks away
        .endSizeVar = 0,
        .startColor = {0.9f, 0.8f, 0.4f, 1},  // warm, each spark a little different
        .startColorVar = {0.1f, 0.2f, 0.4f, 0},
        .endColor = {0.9f, 0.5f, 0.2f, 0},
        .endColorVar = {0.1f, 0.1f, 0.1f, 0},
        .startSpin = 0,
        .startSpinVar = 0,
        .endSpin = 0,
        .endSpinVar = 0,
        .additive = false,
        .autoRemoveOnFinish = false,
    };

    explicit ParticleExplosion(int totalParticles);
    static Ptr create(int totalParticles);
    std::string typeName() const override { return "ParticleExplosion"; }
};

}  // namespace eng
