#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Collider;
}  // namespace engine
namespace VornExtension {
class RecylableObject;
}
class CharacterAnimatorBotP;
class PlayerP;

// The wall a monster bursts through: the first time the player walks in, the player is held still, the
// camera shakes, the wall's pieces fly apart and the monster swings once. Its blow (the attack clip's
// "Action" event) lets the player go and takes the monster away; the pieces are cleared 5 s later. It runs
// once per scene and is never re-armed.
class RayFire : public engine::Component {
  public:
    static void RegisterType();

    // Magnitude of the random impulse (newton-seconds) each piece gets at most.
    static constexpr float ScatterImpulse = 100.f;
    // Seconds the camera shakes hard.
    static constexpr float ShakeDuration = 3.f;
    // Game seconds the monster's swing holds it in its attack.
    static constexpr float AttackDuration = 2.f;
    // Real seconds from the blow until the pieces go back to their pool.
    static constexpr float DebrisLifetime = 5.f;

    const char* TypeName() const override { return "RayFire"; }

    // The wall's pieces, in place and kinematic until the burst; each has a rigid body.
    std::vector<engine::Ref<VornExtension::RecylableObject>> recylableObjects;
    // The monster's model, inactive until the burst.
    engine::Ref<CharacterAnimatorBotP> monsterBot;
    // The scare has run.
    bool checkTrigger = false;
    std::shared_ptr<engine::AudioClip> destroySFX;

    void OnTriggerEnter(engine::Collider& other) override;

    // The player is held by the burst and not yet let go.
    bool IsHolding() const { return static_cast<bool>(heldPlayer); }

    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    void Burst();
    void Scatter();
    void Release();
    void RecycleDebris();

    engine::Ref<PlayerP> heldPlayer;
    bool released = false;
    // The body animation's speed before the hold, given back with the player.
    float heldAnimationSpeed = 1.f;
};
