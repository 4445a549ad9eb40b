/*
 * Steps the engine frame by frame and counts live particles to pin down bursts, looping, stopping,
 * the particle cap, time scaling and motion. The tests start from one burst builder and then
 * change fields on a system that is already playing, so a setting has to be in place before the
 * Tick that should use it. The frame counts rest on 60 frames per second, and changing that rate
 * would shift every expectation about lifetimes and cycles.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/RenderFixture.h"

using engine::GameObject;
using engine::ParticleBurst;
using engine::ParticleSystem;

namespace {

class ParticleSystemTest : public RenderFixture {
  protected:
    // A one-shot burst effect, as a landing puff is authored; starts playing when added.
    ParticleSystem& MakeBurst(int count, float lifetime) {
        GameObject* object = GameObject::Create("Puff");
        auto* system = object->AddComponent<ParticleSystem>();
        system->looping = false;
        system->duration = 1.f;
        system->rateOverTime = 0.f;
        system->startLifetime = lifetime;
        // Playback has already begun when the component was added, yet this burst still fires,
        // because nothing is emitted before the first Tick.
        system->bursts = {ParticleBurst{0.f, count}};
        return *system;
    }
};

TEST_F(ParticleSystemTest, ABurstEmitsAtOnceAndItsParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem& puff = MakeBurst(12, 0.5f);
    EXPECT_TRUE(puff.IsPlaying()) << "plays on awake";
    engine.Tick();
    EXPECT_EQ(puff.ParticleCount(), 12);
    // 60 frames per second: the particles emitted in the first frame are 28/60 s old after 28 more.
    engine.RunFrames(28);
    EXPECT_EQ(puff.ParticleCount(), 12);
    // That makes 31 frames since the emission, about 0.517 s, which is past the lifetime of 0.5 s.
    engine.RunFrames(3);
    EXPECT_EQ(puff.ParticleCount(), 0);
    // The one-shot cycle of 1 s still runs; once over with nothing alive, the system stops by itself.
    EXPECT_TRUE(puff.IsPlaying());
    // In total 1 + 28 + 3 + 31 = 63 frames have run, or 1.05 s, so the cycle of 1 s is over.
    engine.RunFrames(31);
    EXPECT_FALSE(puff.IsPlaying());
    EXPECT_FALSE(puff.IsAlive());
    engine.RunFrames(120);
    EXPECT_EQ(puff.ParticleCount(), 0) << "a one-shot burst fires once";
}

TEST_F(ParticleSystemTest, ALoopingSystemBurstsEveryCycleAndEmitsAtItsRate) {
    ParticleSystem& puff = MakeBurst(5, 10.f);
    puff.looping = true;
    puff.duration = 0.5f;
    engine.Tick();
    EXPECT_EQ(puff.ParticleCount(), 5);
    // After 31 frames about 0.517 s have passed, just beyond the 0.5 s cycle, so the second burst
    // has fired. The lifetime of 10 s keeps the first five alive to be counted with it.
    engine.RunFrames(30);  // into the second cycle
    EXPECT_EQ(puff.ParticleCount(), 10);

    // Stop alone would leave the ten live particles in the count, so Clear removes them before the
    // rate is measured on its own.
    puff.Stop();
    puff.Clear();
    puff.bursts.clear();
    puff.rateOverTime = 30.f;
    puff.Play();
    engine.RunFrames(60);
    EXPECT_NEAR(puff.ParticleCount(), 30, 1) << "30 per second for one second";
}

TEST_F(ParticleSystemTest, StopLetsParticlesFinishAndClearRemovesThem) {
    ParticleSystem& puff = MakeBurst(8, 1.f);
    puff.looping = true;
    engine.Tick();
    puff.Stop();
    EXPECT_FALSE(puff.IsPlaying());
    EXPECT_TRUE(puff.IsAlive());
    engine.RunFrames(10);
    EXPECT_EQ(puff.ParticleCount(), 8);
    puff.Clear();
    EXPECT_EQ(puff.ParticleCount(), 0);
    EXPECT_FALSE(puff.IsAlive());

    // Deactivating clears; reactivating replays a system that plays on awake, as pooled effects rely on.
    puff.Play();
    engine.Tick();
    puff.gameObject().SetActive(false);
    EXPECT_EQ(puff.ParticleCount(), 0);
    puff.gameObject().SetActive(true);
    engine.Tick();
    EXPECT_EQ(puff.ParticleCount(), 8);
}

TEST_F(ParticleSystemTest, TheCapHoldsAndGameTimeDrivesTheSimulation) {
    ParticleSystem& puff = MakeBurst(50, 1.f);
    puff.maxParticles = 20;
    engine.Tick();
    // The burst asks for 50, but the number alive stops at maxParticles.
    EXPECT_EQ(puff.ParticleCount(), 20);

    engine::Time::SetTimeScale(0.f);
    engine.RunFrames(120);
    EXPECT_EQ(puff.ParticleCount(), 20) << "a paused game freezes its effects";
    puff.useUnscaledTime = true;
    // 70 frames are about 1.17 s of unscaled time, longer than the 1 s lifetime, while the scaled
    // clock still stands still.
    engine.RunFrames(70);
    EXPECT_EQ(puff.ParticleCount(), 0) << "effects on real time run on through the pause";
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDownAndWorldSpaceLeavesThemBehind) {
    ParticleSystem& puff = MakeBurst(1, 10.f);
    // Without speed or radius the particle starts exactly at the object and gravity alone moves
    // it. After 60 frames, one second, its speed is therefore kGravity itself, pointing down.
    puff.startSpeed = 0.f;
    puff.shapeRadius = 0.f;
    puff.gravityModifier = 1.f;
    puff.simulationSpace = engine::ParticleSpace::World;
    puff.transform().SetPosition({5.f, 0.f, 0.f});
    engine.Tick();
    engine.RunFrames(60);
    ASSERT_EQ(puff.ParticleCount(), 1);
    const engine::Particle& p = puff.Particles().front();
    EXPECT_NEAR(p.velocity.y, -ParticleSystem::kGravity, 0.01f);
    EXPECT_LT(p.position.y, -4.f);
    puff.transform().SetPosition({-5.f, 0.f, 0.f});
    EXPECT_NEAR(puff.Particles().front().position.x, 5.f, 1e-4f);
}

}  // namespace
