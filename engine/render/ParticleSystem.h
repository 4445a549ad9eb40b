#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Particle.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/ParticleShape.h"
#include "engine/render/Renderer.h"

namespace engine {

// An effect of many small camera-facing quads: dust, sparks, hearts. Emits over time (`rateOverTime`) and
// in bursts through cycles of `duration` seconds, once or looping. Particles live `startLifetime` seconds,
// start at `startSpeed` and `startSize`, fade from `startColor` to `endColor` and fall with
// `gravityModifier` × 9.81 units/s². Simulated every frame on game time (or real time), headless too;
// drawn with `material` (null: a soft white dot), alpha blended.
class ParticleSystem : public Renderer {
  public:
    static void RegisterType();

    static constexpr float kGravity = 9.81f;

    const char* TypeName() const override { return "ParticleSystem"; }
    RendererKind Kind() const override { return RendererKind::Particles; }

    float duration = 5.f;  // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;  // starts playing whenever the object becomes active
    float startLifetime = 5.f;
    float startSpeed = 5.f;
    float startSize = 1.f;
    Color startColor;
    Color endColor;
    float gravityModifier = 0.f;
    float rateOverTime = 10.f;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25.f;  // degrees from the forward axis, for the cone
    float shapeRadius = 1.f;
    int maxParticles = 1000;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    bool useUnscaledTime = false;  // runs on real time, so it plays on while the game is paused

    // Starts a new emission cycle (a system that plays already carries on).
    void Play();
    // Stops emitting; the particles alive finish their lives.
    void Stop();
    // Removes every particle at once.
    void Clear();
    // Emits `count` particles now (up to maxParticles), whether playing or not.
    void Emit(int count);

    // Emitting, or a one-shot cycle that ended and still has particles flying.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    // Playing or with particles alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Seconds into the current emission cycle.
    float Time() const { return time_; }

    // The colour of a particle of this age.
    Color ColorAt(const Particle& particle) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Simulate(float seconds);
    void EmitWindow(float from, float to);
    void EmitOne();
    float Random01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0.f;
    float emitDebt_ = 0.f;
    std::uint32_t random_ = 0x12345678u;
};

}  // namespace engine
