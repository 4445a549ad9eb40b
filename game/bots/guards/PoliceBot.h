#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "game/bots/framework/BotC.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine

// The guard: walks its guard points in order and, once the player has stayed in its zone for TimeToCatch
// while standing on (or near) its mesh, runs after them and catches them with its attack. The catch
// takes the camera, and the attack's hit kills the player.
class PoliceBot : public BotC<PoliceBot> {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "PoliceBot"; }

    // Metres from the player within which a mesh point counts as the player's position.
    float sampleDistance = 1.5f;
    // Metres of camera follow during the catch.
    float CatchCftDistance = 3.f;
    // Game seconds the player may stay in the zone before the chase.
    float TimeToCatch = 1.5f;
    // Game seconds the guard stands at a reached guard point.
    float TimeChangeGuardPoint = 2.f;
    float lookSpeed = 5.f;
    float lookDistance = 5.f;  // metres
    engine::Ref<engine::Transform> CatchCFT;
    engine::Ref<engine::Transform> LookPoint;
    engine::Ref<engine::Transform> Head;
    std::shared_ptr<engine::AudioClip> CatchSound;
    // The patrol, in order and round again; at least one point.
    std::vector<engine::Ref<engine::Transform>> GuardPoints;
    float speedMoveGuard = 2.f;   // metres per second on patrol
    float speedMoveTarget = 4.f;  // metres per second in the chase

    // The player's position projected onto the mesh, refreshed every frame.
    engine::Vector3 PlayerPosition{0.f};
    bool canMoveToPlayer = false;
    int guardIndex = -1;

    // A chase player on the mesh, not invincible, in the zone for longer than TimeToCatch.
    bool NeedChasePlayer() const;
    engine::Transform* GetNextGuardPoint();
    void CalculatePlayer();
    void UpdateLook();
    // The catch: the camera to CatchCFT, the guard stops, the player is held, and the attack's hit kills.
    void CatchPlayer(PlayerP& player);
    // Whether a catch holds the player still, waiting for the attack's hit.
    bool IsCatching() const { return holdingPlayer_; }

    void CollectMovePoints(std::vector<const engine::Transform*>& points) const override;
    void InitStateMachine() override;
    void Calculating() override;
    void Awake() override;
    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    void Hit(engine::Ref<PlayerP> player);
    void AttackEnded(engine::Ref<PlayerP> player);
    // A revived player gets the whole catch delay again, wherever they stand.
    void OnPlayerRevive();

    bool holdingPlayer_ = false;
    engine::Subscription revived_;
};
