/*
 * Emits particles at a steady rate and moves, fades and draws them in the emitter's own space. On
 * entering, the node runs an endless action that passes each frame's time to update, which first
 * emits what is due, then advances or drops the living particles, and last may remove the node.
 * emit fixes a particle's start values and its rates of change per second, so update needs only
 * additions. Random values come from a generator of the emitter's own, seeded from one shared
 * source.
 */
#include "engine/core/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Action.h"

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979323846f;

std::mt19937& seedSource() {
    static std::mt19937 source{std::random_device{}()};
    return source;
}

// Hands each frame's time to the emitter; never done.
class EmitterStep : public Action {
public:
    explicit EmitterStep(std::function<void(double)> fn) : fn_(std::move(fn)) {}
    double step(double dt) override {
        if (!stopped_) fn_(dt);
        return 0;
    }
    double duration() const override { return 0; }

private:
    std::function<void(double)> fn_;
};

float clampUnit(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

ParticleSystem::ParticleSystem(const ParticleSettings& settings)
    : settings_(settings), random_(seedSource()()) {
    // Room for the full count up front keeps emit from reallocating.
    particles_.reserve(static_cast<std::size_t>(std::max(0, settings.totalParticles)));
}

ParticleSystem::Ptr ParticleSystem::create(const ParticleSettings& settings) {
    return Node::create<ParticleSystem>(settings);
}

// Affects emitters made afterwards; existing ones already have their own generator. The same seed
// and order of creation give the same starting seeds.
void ParticleSystem::seedEmitters(std::uint32_t seed) { seedSource().seed(seed); }

bool ParticleSystem::isActive() const {
    // A negative duration never ends. The epsilon keeps rounding in the summed frame times from
    // allowing one more emitting frame.
    return started_ && (settings_.duration < 0 || elapsed_ < settings_.duration - Action::kTimeEpsilon);
}

bool ParticleSystem::isFinished() const { return started_ && !isActive() && particles_.empty(); }

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Removed without cleanup, the stepper is still held; cleaned up, it was stopped.
    if (stepper_ && !stepper_->isStopped()) return;
    // The node holds the stepper and the stepper holds this callback, so a shared pointer here
    // would form a cycle that keeps the node alive.
    auto weak = std::weak_ptr<ParticleSystem>(std::static_pointer_cast<ParticleSystem>(shared_from_this()));
    stepper_ = std::make_shared<EmitterStep>([weak](double dt) {
        if (auto self = weak.lock()) self->update(dt);
    });
    runAction(stepper_);
}

float ParticleSystem::spread() { return std::uniform_real_distribution<float>(-1.0f, 1.0f)(random_); }

void ParticleSystem::update(double dt) {
    if (removed_) return;
    const bool first = !started_;
    started_ = true;
    // The first update passes even when the duration is too short for isActive, so elapsed time is
    // still counted.
    if (first || isActive()) {
        double emitting = dt;
        // Only the part of the frame within the duration emits: with a duration of 0.1 s, a first
        // frame of 0.25 s emits for 0.1 s.
        if (settings_.duration >= 0) emitting = std::min(dt, settings_.duration - elapsed_);
        elapsed_ += dt;
        emitCounter_ += std::max(0.0, emitting) * settings_.emissionRate;
        const int due = static_cast<int>(emitCounter_);
        // The fraction is carried over: 250 a second at 1/60 s makes 4.1667, so 4 are due and
        // 0.1667 waits for the next frame.
        emitCounter_ -= due;
        // Those over the count are never made.
        const int room = settings_.totalParticles - getParticleCount();
        // Dropped particles are not made up later, as the counter has already been reduced. New
        // ones take their first step in the loop below.
        for (int i = 0; i < std::min(due, room); ++i) emit();
    }

    const float step = static_cast<float>(dt);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= step;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap and i stays put, so the moved one is still advanced
            // this frame. The order of particles is not kept.
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        Vec2 radial;
        const float distance = std::hypot(p.position.x, p.position.y);
        // At the origin there is no direction to divide out, so radial stays zero and the
        // tangential pull vanishes.
        if (distance > 0) radial = p.position * (1.0f / distance);
        const Vec2 tangential = Vec2{-radial.y, radial.x} * p.tangentialAccel;
        // Velocity changes before position, so this frame's acceleration already affects the move.
        p.velocity = p.velocity + (settings_.gravity + tangential) * step;
        p.position = p.position + p.velocity * step;
        p.size = std::max(0.0f, p.size + p.sizeDelta * step);
        p.color = {p.color.r + p.colorDelta.r * step, p.color.g + p.colorDelta.g * step,
                   p.color.b + p.colorDelta.b * step, p.color.a + p.colorDelta.a * step};
        p.spin += p.spinDelta * step;
        ++i;
    }

    if (settings_.autoRemoveOnFinish && isFinished() && !removed_) {
        // Set first, so that any later update returns at once, even if the node is added to a
        // parent again.
        removed_ = true;
        // The action manager holds this node while its step runs.
        removeFromParent();
    }
}

void ParticleSystem::emit() {
    const ParticleSettings& s = settings_;
    Particle p;
    // The floor keeps the divisions by life below from dividing by zero or a negative number.
    const float life = std::max(s.life + s.lifeVar * spread(), ParticleSettings::kMinLife);
    p.timeToLive = life;
    p.position = {s.posVar.x * spread(), s.posVar.y * spread()};
    const float angle = (s.angle + s.angleVar * spread()) * kPi / 180.0f;
    const float speed = s.speed + s.speedVar * spread();
    p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
    p.tangentialAccel = s.tangentialAccel + s.tangentialAccelVar * spread();
    p.size = std::max(0.0f, s.startSize + s.startSizeVar * spread());
    // Keeping the start size gives a delta of 0 and draws no random number for the end size.
    const float endSize = s.endSize == ParticleSettings::kSameAsStart
                              ? p.size
                              : std::max(0.0f, s.endSize + s.endSizeVar * spread());
    p.sizeDelta = (endSize - p.size) / life;
    auto vary = [this](const ParticleColor& base, const ParticleColor& var) {
        const float r = clampUnit(base.r + var.r * spread());
        const float g = clampUnit(base.g + var.g * spread());
        const float b = clampUnit(base.b + var.b * spread());
        return ParticleColor{r, g, b, clampUnit(base.a + var.a * spread())};
    };
    // Both ends are clamped before the rate is taken, so the fade between them stays within 0..1.
    // Alpha from 0.9 to 0 over 1.5 s changes by -0.6 a second.
    p.color = vary(s.startColor, s.startColorVar);
    const ParticleColor end = vary(s.endColor, s.endColorVar);
    p.colorDelta = {(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                    (end.a - p.color.a) / life};
    p.spin = s.startSpin + s.startSpinVar * spread();
    p.spinDelta = (s.endSpin + s.endSpinVar * spread() - p.spin) / life;
    particles_.push_back(p);
}

void ParticleSystem::setTextureWithRect(const TexturePtr& texture, Rect rect) {
    texture_ = texture;
    rect_ = rect;
    // An empty rectangle stands for the whole texture.
    if (texture && rect.empty())
        rect_ = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

void ParticleSystem::draw(Canvas& canvas, const Transform& world) const {
    if (!texture_ || particles_.empty() || texture_->width() <= 0 || texture_->height() <= 0 ||
        rect_.empty()) {
        return;
    }
    const Color4B tint = getDisplayedColor4();
    const float iw = static_cast<float>(texture_->width()), ih = static_cast<float>(texture_->height());
    // The vertical pair runs from y + h to y, the reverse of the horizontal pair. For {0, 0, 32,
    // 16} in a 64 x 64 texture the values are 0, 0.25, 0.5, 0.
    const TexCoords uv{rect_.x / iw, (rect_.y + rect_.h) / ih, (rect_.x + rect_.w) / iw, rect_.y / ih};
    const float tw = rect_.w, th = rect_.h;
    // The picture keeps its shape: the size is its longer side.
    const float wide = tw >= th ? 1.0f : tw / th, high = th >= tw ? 1.0f : th / tw;
    const BlendMode blend = settings_.additive ? BlendMode::Additive : BlendMode::Normal;
    auto channel = [](float f, unsigned char node) {
        // Adding 0.5 rounds to nearest: 0.5 * 255 + 0.5 = 128. Clamping first keeps the result
        // within a byte.
        return static_cast<std::uint8_t>(clampUnit(f) * static_cast<float>(node) + 0.5f);
    };
    for (const Particle& p : particles_) {
        const Color4B color{channel(p.color.r, tint.r), channel(p.color.g, tint.g),
                            channel(p.color.b, tint.b), channel(p.color.a, tint.a)};
        const float rad = -p.spin * kPi / 180.0f;  // clockwise positive
        const float cs = std::cos(rad), sn = std::sin(rad);
        const Transform local{cs, sn, -sn, cs, p.position.x, p.position.y};
        // The quad is centred on the particle, so it spins about its middle. A 64 x 32 picture at
        // size 30 is drawn 30 x 15.
        const float w = p.size * wide, h = p.size * high;
        canvas.drawQuad(world.concat(local), {-w / 2, -h / 2, w, h}, texture_.get(), uv, color, blend);
    }
}

}  // namespace eng
