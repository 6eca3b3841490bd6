#pragma once
#include "engine/core/Geometry.h"

namespace eng {

// A colour with float channels 0..1, as particles fade through them.
struct ParticleColor {
    float r = 1, g = 1, b = 1, a = 1;
};

// Everything that shapes an emitter's particles. Each "Var" is the most a
// particle's value may differ from the base, either way, drawn uniformly.
// Angles are degrees counter-clockwise from the right (90 is up); spins are
// degrees clockwise, as node rotations are.
struct ParticleSettings {
    static constexpr float kForever = -1;      // duration: emit until the node goes
    static constexpr float kSameAsStart = -1;  // endSize: keep the start size

    int totalParticles = 0;  // at most this many alive at once
    float duration = kForever;
    float emissionRate = 0;  // particles a second while emitting
    float angle = 0, angleVar = 0;
    float speed = 0, speedVar = 0;  // a variance larger than the speed gives some backward particles
    Vec2 gravity;
    float tangentialAccel = 0, tangentialAccelVar = 0;  // positive turns counter-clockwise about the origin
    float life = 1, lifeVar = 0;                        // seconds; never below kMinLife
    Vec2 posVar;                                        // birth place around the emitter's origin
    float startSize = 0, startSizeVar = 0;              // the picture's longer side, in points
    float endSize = kSameAsStart, endSizeVar = 0;
    ParticleColor startColor, startColorVar{0, 0, 0, 0};
    ParticleColor endColor, endColorVar{0, 0, 0, 0};
    float startSpin = 0, startSpinVar = 0;
    float endSpin = 0, endSpinVar = 0;
    bool additive = false;            // source-alpha / one blending
    bool autoRemoveOnFinish = false;  // leave the parent once finished

    static constexpr float kMinLife = 0.001f;
};

}  // namespace eng
