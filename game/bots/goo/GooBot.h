#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "game/bots/framework/BotC.h"

namespace engine {
class AudioClip;
class ParticleSystem;
class Transform;
}  // namespace engine
namespace VornExtension {
class RecylableObject;
}

// A blob of goo that sleeps in its bed. It wakes when the player comes within WakeDistance inside its
// volume, or, once an alarm was raised (the player's OnTrigger: a popped brain ball), after TimeToCatch
// anywhere in the volume. Awake, it slides after the player and swallows them like a guard's catch; with
// the player gone it slides home and falls asleep near its bed.
class GooBot : public BotC<GooBot> {
  public:
    static void RegisterType();

    // Metres: the goo wakes when the player inside its volume comes this close, alarm or not.
    static constexpr float WakeDistance = 10.f;
    // Metres from its bed at which a homecoming goo falls asleep.
    static constexpr float SleepDistance = 7.f;
    // Real seconds between the swallow and the player's release.
    static constexpr float ReleaseDelay = 0.5f;

    const char* TypeName() const override { return "GooBot"; }

    // Metres within which the player's position is projected onto the mesh.
    float sampleDistance = 4.f;
    // The camera's follow distance during the catch.
    float CatchCftDistance = 4.f;
    // Parent of the alarm's warning effect.
    engine::Ref<engine::Transform> warningPoint;
    // The bed: where it sleeps.
    engine::Ref<engine::Transform> waitPoint;
    // Game seconds the player must have been in the volume before an alarm sends the goo after them.
    float TimeToCatch = 1.5f;
    // Plays while the goo sleeps.
    engine::Ref<engine::ParticleSystem> sleepVFX;
    // A pooled effect spawned under warningPoint at every alarm.
    engine::Ref<VornExtension::RecylableObject> warningVFX;
    // What the camera follows during the catch.
    engine::Ref<engine::Transform> CatchCFT;
    // Played as the goo swallows the player; silent when unset.
    std::shared_ptr<engine::AudioClip> catchSound;
    // The player's position on the mesh, while the player is in the volume.
    engine::Vector3 PlayerPosition{0.f};
    // An alarm was raised while the player is in the volume.
    bool canMoveToPlayer = false;

    // The player is in the volume, an alarm was raised, the player is not shielded and has been in the
    // volume for longer than TimeToCatch.
    bool NeedChasePlayer() const;
    // The player is in the volume and within WakeDistance.
    bool IsPlayerNear() const;
    // Refreshes PlayerPosition (kept when the player is off the mesh) or, with no player, drops the alarm.
    void CalculatePlayer();
    // The alarm: from now on, while the player stays in the volume, the goo may hunt them.
    void OnCanMove();
    // Swallows the chase player: the camera turns to the goo, the player freezes, the attack plays, and at
    // its event the player dies.
    void Catch();
    void Sleep(bool asleep);

    void InitStateMachine() override;
    void Calculating() override { CalculatePlayer(); }
    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    // The attack's event: the kill, the shake, the flash, and the release a moment later.
    void Hit(PlayerP& player);

    engine::Subscription alarm;
};
