#pragma once
#include <string>
#include <vector>

#include "engine/resources/DataAsset.h"
#include "game/player/movement/ClimbConfig.h"
#include "game/player/triggers/CastConfig.h"

// The player's movement tuning. Speeds in metres per second, accelerations in metres per second
// squared, times in seconds; vertical velocities are negative downward.
class PlayerMoveConfigsP : public engine::DataAsset {
  public:
    static void RegisterType();

    float BaseMoveSpeed = 5.f;
    float VehicleBoostSpeed = 5.f;
    // Replaces the walking speed while on a ladder.
    float ClimbLadderSpeed = 5.f;
    float BoostSpeedValue = 10.f;
    float Gravity = 25.f;
    // The terminal fall speed.
    float MinFallVelocity = -30.f;
    // Landings at or below these vertical velocities are normal, and hard.
    float NormalLandingVelocity = -9.f;
    float HardLandingVelocity = -20.f;
    // Ledge climbing is refused once a fall reaches this.
    float DeadFallVelocity = -18.f;
    // Strength of the push off a rim the capsule stands on.
    float EdgeFallFactor = 40.f;
    // Horizontal distance from the capsule's centre within which a ground contact does not push.
    float NoSlipDistance = 0.2f;
    float JumpBufferTime = 0.5f;
    float NormalJumpForce = 8.f;
    float HighJumpForce = 8.f;
    ::ClimbConfig ClimbConfig;
    // Lerp factor per second of the environment force's fade.
    float EnvReduceSpeed = 3.f;
    float FlyVelocity = 5.f;
    float FlyVelocityUpdateSpeed = 5.f;
    // Vertical ladder speed per unit of stick magnitude.
    float ClimbLadderUpSpeed = 3.f;
    // Forward from chest height: a downward default would take the floor for a ladder.
    CastConfig LadderCast{.Distance = 0.6f, .StartOffset = {0.f, 1.f, 0.f}, .Direction = {0.f, 0.f, 1.f}};
    CastConfig GroundCast;

    // What makes the tuning unplayable (landings that are never or always hard, no fall, the floor taken
    // for a ledge); empty when it is sound.
    std::vector<std::string> Problems() const;
    // Reports each problem with the asset's path.
    void OnLoaded() override;
};
