/*
 * Runs a particle effect on the CPU, from spawning to removal. Awake corrects the settings,
 * reserves the particle slots and seeds the generator; Update then passes the frame time to
 * Simulate, which ages and moves the living particles before it emits, so a new one first moves on
 * the following step. The steady rate and the timed bursts both go through Emit, which stops at
 * maxParticles, and EmitOne, which places a single particle. playing_ can outlast emitting_: a
 * one-shot counts as playing until its last particle is gone.
 */
#include "engine/render/ParticleSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

namespace {
constexpr int kParticleCeiling = 100000;

Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void ParticleSystem::Awake() {
    if (duration <= 0.f) {
        Log::Error(fmt::format("ParticleSystem on '{}': duration is {} s; give it more than 0 (using 1 s)",
                               gameObject().Path(), duration));
        duration = 1.f;
    }
    if (maxParticles < 0 || maxParticles > kParticleCeiling) {
        Log::Error(fmt::format("ParticleSystem on '{}': maxParticles is {}; give it 0 to {} (using {})",
                               gameObject().Path(), maxParticles, kParticleCeiling,
                               std::clamp(maxParticles, 0, kParticleCeiling)));
        maxParticles = std::clamp(maxParticles, 0, kParticleCeiling);
    }
    // Every particle slot up front: emitting never allocates once the effect runs.
    particles_.reserve(static_cast<size_t>(maxParticles));
    // Each system draws its own numbers, so effects do not disturb the game's random sequence.
    random_ = 0x9E3779B9u ^ (static_cast<std::uint32_t>(GetInstanceID()) * 2654435761u);
    // Zero is a fixed point of the shifts and XORs in Random01: from it each draw would be 0
    // again.
    if (random_ == 0) random_ = 1;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Clear();
    playing_ = false;
    // Play returns at once while emitting_ is set, so leaving it true would keep the next OnEnable
    // from starting a fresh cycle.
    emitting_ = false;
}

void ParticleSystem::Play() {
    // Tests emitting_ and not playing_, so a one-shot whose cycle is over can be started again
    // while its last particles still fly.
    if (emitting_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0.f;
    emitDebt_ = 0.f;
}

// Simulate moves particles without looking at playing_, so those alive go on ageing after this.
void ParticleSystem::Stop() {
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // A count of zero or less emits nothing, and what does not fit under maxParticles is dropped,
    // not kept for later.
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i)
        EmitOne();
}

void ParticleSystem::Update() {
    Simulate(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.f) return;
    Vector3 gravity(0.f, -kGravity * gravityModifier, 0.f);
    // Local particles keep position and velocity in the object's frame, so world-down gravity has
    // to be turned into that frame first.
    if (simulationSpace == ParticleSpace::Local) gravity = transform().InverseTransformDirection(gravity);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, which avoids shifting the rest but does not keep
            // their order. i stays put because the particle moved in has not been aged yet.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        ++i;
    }
    if (emitting_) {
        float from = time_;
        float to = time_ + seconds;
        float emittingSeconds = seconds;
        // Splits a step that crosses the end of a cycle. With duration 5, time_ 4.9 and a step of
        // 0.2, a looping system covers 4.9 to 5 and then 0 to 0.1, while a one-shot stops at 5 and
        // counts only 0.1 s for the rate. Needs duration above 0, or a looping system would never
        // leave the loop.
        while (to >= duration) {
            EmitWindow(from, duration);
            if (!looping) {
                emittingSeconds -= to - duration;
                emitting_ = false;
                break;
            }
            from = 0.f;
            to -= duration;
        }
        if (emitting_) {
            EmitWindow(from, to);
            time_ = to;
        } else {
            time_ = duration;
        }
        // Carries fractions of a particle between steps. At 10 per second and steps of 0.04 s the
        // debt runs 0.4, 0.8, 1.2: the third step emits one and keeps 0.2.
        emitDebt_ += rateOverTime * emittingSeconds;
        const int due = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(due);
        Emit(due);
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

// The window includes from and excludes to, so a burst on the border of two steps fires once. A
// burst timed at duration or later never fires, since no window reaches past it.
void ParticleSystem::EmitWindow(float from, float to) {
    for (const ParticleBurst& burst : bursts)
        if (burst.time >= from && burst.time < to) Emit(burst.count);
}

float ParticleSystem::Random01() {
    // xorshift32: small, fast and the same on every platform.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The top 24 bits fit a float's precision exactly, so the result runs from 0 up to but never
    // reaching 1.
    return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::EmitOne() {
    constexpr float kTau = 2.f * std::numbers::pi_v<float>;
    Vector3 position, direction;
    if (shape == ParticleShape::Sphere) {
        // An even z with an even angle spreads directions evenly over the sphere; two even angles
        // would crowd them at the poles.
        const float z = Random01() * 2.f - 1.f, around = Random01() * kTau;
        const float ring = std::sqrt(std::max(0.f, 1.f - z * z));
        direction = {ring * std::cos(around), ring * std::sin(around), z};
        // The cube root fills the volume evenly, since volume grows with the cube of the radius.
        position = direction * (shapeRadius * std::cbrt(Random01()));
    } else {
        const float around = Random01() * kTau;
        // The square root fills the disc evenly: a draw of 0.25 gives 0.5, so a quarter of the
        // particles land within half the radius, which is a quarter of the area.
        const float out = std::sqrt(Random01());
        position = Vector3(std::cos(around), std::sin(around), 0.f) * (shapeRadius * out);
        // Particles from the rim of the disc lean out the most, as from the mouth of a cone.
        const float tilt = glm::radians(std::clamp(shapeAngle, 0.f, 90.f)) * out;
        direction = {std::cos(around) * std::sin(tilt), std::sin(around) * std::sin(tilt), std::cos(tilt)};
    }
    Particle particle;
    particle.position = position;
    particle.velocity = direction * startSpeed;
    // Kept above zero because ColorAt divides by it.
    particle.lifetime = std::max(startLifetime, 1e-4f);
    particle.size = startSize;
    // World particles are placed through the transform once, at birth, so moving the object later
    // does not drag them along.
    if (simulationSpace == ParticleSpace::World) {
        particle.position = transform().TransformPoint(position);
        particle.velocity = transform().TransformDirection(particle.velocity);
    }
    particles_.push_back(particle);
}

Color ParticleSystem::ColorAt(const Particle& particle) const {
    return Lerp(startColor, endColor, std::clamp(particle.age / particle.lifetime, 0.f, 1.f));
}

void ParticleSystem::RegisterType() {
    TypeRegistry::Component<ParticleSystem>("ParticleSystem")
        .Base<Renderer>()
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shape", &ParticleSystem::shape)
        .Field("shapeAngle", &ParticleSystem::shapeAngle)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime);
}

}  // namespace engine
