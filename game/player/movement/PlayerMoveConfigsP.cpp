/*
 * Checks the movement tuning once it is loaded and registers its fields. Problems gathers every
 * broken rule instead of stopping at the first, and OnLoaded logs each one but corrects nothing,
 * so play goes on with the authored values. The rules compare fields with each other, so changing
 * one value can break a rule on another.
 */
#include "game/player/movement/PlayerMoveConfigsP.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/resources/TypeRegistry.h"

std::vector<std::string> PlayerMoveConfigsP::Problems() const {
    std::vector<std::string> problems;
    // Each rule is written as a negated comparison so that NaN, which fails every comparison, is
    // reported too.
    if (!(NormalLandingVelocity < 0.f))
        problems.push_back(
            fmt::format("NormalLandingVelocity ({}) must be below 0, or standing still would "
                        "count as a landing",
                        NormalLandingVelocity));
    // Velocities are negative, so the harder landing is the smaller number: -20 against -9 passes,
    // -5 against -9 is reported. Equal values pass, and then every landing that counts as normal
    // also reaches the hard limit.
    if (!(HardLandingVelocity <= NormalLandingVelocity))
        problems.push_back(
            fmt::format("HardLandingVelocity ({}) must not be above NormalLandingVelocity ({})",
                        HardLandingVelocity, NormalLandingVelocity));
    if (!(MinFallVelocity < 0.f))
        problems.push_back(
            fmt::format("MinFallVelocity ({}) must be below 0, or the player cannot fall", MinFallVelocity));
    // ClimbConfig here is the member, which hides the type of the same name. With the defaults a
    // probe starts 2 m above the player's position and travels 0.8 m down, ending 1.2 m up, clear
    // of the floor.
    if (!(ClimbConfig.RaycastDistance < ClimbConfig.RaycastHeight))
        problems.push_back(
            fmt::format("ClimbConfig.RaycastDistance ({}) must stay below RaycastHeight ({}), "
                        "or the floor in front of a walking player counts as a ledge",
                        ClimbConfig.RaycastDistance, ClimbConfig.RaycastHeight));
    return problems;
}

void PlayerMoveConfigsP::OnLoaded() {
    for (const std::string& problem : Problems())
        engine::Log::Error(fmt::format("{}: {}; the values are used as they are", Path(), problem));
}

void PlayerMoveConfigsP::RegisterType() {
    engine::TypeRegistry::Asset<PlayerMoveConfigsP>("PlayerMoveConfigsP")
        .Field("BaseMoveSpeed", &PlayerMoveConfigsP::BaseMoveSpeed)
        .Field("VehicleBoostSpeed", &PlayerMoveConfigsP::VehicleBoostSpeed)
        .Field("ClimbLadderSpeed", &PlayerMoveConfigsP::ClimbLadderSpeed)
        .Field("BoostSpeedValue", &PlayerMoveConfigsP::BoostSpeedValue)
        .Field("Gravity", &PlayerMoveConfigsP::Gravity)
        .Field("MinFallVelocity", &PlayerMoveConfigsP::MinFallVelocity)
        .Field("NormalLandingVelocity", &PlayerMoveConfigsP::NormalLandingVelocity)
        .Field("HardLandingVelocity", &PlayerMoveConfigsP::HardLandingVelocity)
        .Field("DeadFallVelocity", &PlayerMoveConfigsP::DeadFallVelocity)
        .Field("EdgeFallFactor", &PlayerMoveConfigsP::EdgeFallFactor)
        .Field("NoSlipDistance", &PlayerMoveConfigsP::NoSlipDistance)
        .Field("JumpBufferTime", &PlayerMoveConfigsP::JumpBufferTime)
        .Field("NormalJumpForce", &PlayerMoveConfigsP::NormalJumpForce)
        .Field("HighJumpForce", &PlayerMoveConfigsP::HighJumpForce)
        .Field("ClimbConfig", &PlayerMoveConfigsP::ClimbConfig)
        .Field("EnvReduceSpeed", &PlayerMoveConfigsP::EnvReduceSpeed)
        .Field("FlyVelocity", &PlayerMoveConfigsP::FlyVelocity)
        .Field("FlyVelocityUpdateSpeed", &PlayerMoveConfigsP::FlyVelocityUpdateSpeed)
        .Field("ClimbLadderUpSpeed", &PlayerMoveConfigsP::ClimbLadderUpSpeed)
        .Field("LadderCast", &PlayerMoveConfigsP::LadderCast)
        .Field("GroundCast", &PlayerMoveConfigsP::GroundCast);
}
