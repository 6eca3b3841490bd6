#pragma once
#include "engine/core/ParticleSystem.h"

namespace eng {

// The ready-made flower emitter: a soft spray of its texture in every
// direction, swirling a little and fading out, 250 particles unless told.
// It emits until its duration is set.
class ParticleFlower : public ParticleSystem {
public:
    using Ptr = std::shared_ptr<ParticleFlower>;

    // The preset, in one place.
    static constexpr ParticleSettings kSettings{
        .totalParticles = 250,
        .duration = ParticleSettings::kForever,
        .emissionRate = 250,  // its whole default count in one second
        .angle = 90,
        .angleVar = 360,  // every direction
        .speed = 80,
        .speedVar = 10,
        .gravity = {0, 0},
        .tangentialAccel = 15,  // a gentle counter-clockwise swirl
        .tangentialAccelVar = 0,
        .life = 2.5f,
        .lifeVar = 0.5f,
        .posVar = {0, 0},
        .startSize = 30,
        .startSizeVar = 10,
        .endSize = ParticleSettings::kSameAsStart,
        .endSizeVar = 0,
        .startColor = {1, 1, 1, 0.9f},  // the texture's own colours
        .startColorVar = {0, 0, 0, 0.1f},
        .endColor = {1, 1, 1, 0},  // fades out
        .endColorVar = {0, 0, 0, 0},
        .startSpin = 0,
        .startSpinVar = 0,
        .endSpin = 0,
        .endSpinVar = 0,
        .additive = false,
        .autoRemoveOnFinish = false,
    };

    explicit ParticleFlower(int totalParticles);
    static Ptr create(int totalParticles = kSettings.totalParticles);
    std::string typeName() const override { return "ParticleFlower"; }
};

}  // namespace eng
