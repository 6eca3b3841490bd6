#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Canvas.h"
#include "engine/core/Node.h"
#include "engine/core/ParticleSettings.h"

namespace eng {

// A node that emits particles and draws them, one quad of its texture each,
// in one batch at its place in the draw order. Particles live in the node's
// own space, born around its origin.
//
// Emission starts in the node's first frame in the running scene (the rule of
// actions: it steps as an action of its own, so it advances only on the
// engine's clock and only while its scene runs, the outgoing scene of a
// transition included) and stops after the duration. It is finished once
// emission is over and no particle is alive; with auto-remove it then leaves
// its parent, once. Stopping all of this node's actions stops it too.
//
// Random values come from a generator of its own, never from the shared
// engine, so a burst changes no other draw. Each emitter is seeded from a
// sequence that seedEmitters() fixes for seeded runs.
class ParticleSystem : public Node {
public:
    using Ptr = std::shared_ptr<ParticleSystem>;

    explicit ParticleSystem(const ParticleSettings& settings);
    static Ptr create(const ParticleSettings& settings);
    std::string typeName() const override { return "ParticleSystem"; }

    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }
    // The tunables callers set, by name.
    void setDuration(float seconds) { settings_.duration = seconds; }
    void setSpeed(float speed) { settings_.speed = speed; }
    void setSpeedVar(float var) { settings_.speedVar = var; }
    void setLife(float seconds) { settings_.life = seconds; }
    void setLifeVar(float seconds) { settings_.lifeVar = seconds; }
    void setPosVar(Vec2 var) { settings_.posVar = var; }
    void setStartSpin(float degrees) { settings_.startSpin = degrees; }
    void setTangentialAccel(float accel) { settings_.tangentialAccel = accel; }
    void setBlendAdditive(bool additive) { settings_.additive = additive; }
    void setAutoRemoveOnFinish(bool remove) { settings_.autoRemoveOnFinish = remove; }
    // Held with shared ownership: the picture stays while the emitter does,
    // whatever the texture cache lets go. Without one nothing is drawn.
    void setTexture(const TexturePtr& texture) { setTextureWithRect(texture, {}); }
    // Each particle shows `rect` of the picture (pixels from its top-left
    // corner); an empty rect means the whole picture.
    void setTextureWithRect(const TexturePtr& texture, Rect rect);
    const TexturePtr& getTexture() const { return texture_; }
    Rect getTextureRect() const { return rect_; }

    int getTotalParticles() const { return settings_.totalParticles; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    // Emitting now: started and within the duration.
    bool isActive() const;
    bool isFinished() const;

    void setRandomSeed(std::uint32_t seed) { random_.seed(seed); }
    // Fixes the seeds of the emitters made from now on (seeded runs).
    static void seedEmitters(std::uint32_t seed);

    void onEnter() override;
    void draw(Canvas& canvas, const Transform& world) const override;

private:
    struct Particle {
        Vec2 position, velocity;
        float tangentialAccel = 0;
        float size = 0, sizeDelta = 0;
        ParticleColor color, colorDelta;
        float spin = 0, spinDelta = 0;
        float timeToLive = 0;
    };
    void update(double dt);
    void emit();
    // Uniform in -1..1.
    float spread();

    ParticleSettings settings_;
    TexturePtr texture_;
    Rect rect_;
    std::vector<Particle> particles_;
    std::mt19937 random_;
    ActionPtr stepper_;
    bool started_ = false;
    bool removed_ = false;
    double elapsed_ = 0;
    double emitCounter_ = 0;
};

}  // namespace eng
