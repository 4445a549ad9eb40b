/*
 * Registers the ledge-climb settings and the movement tuning asset that contains them, each with
 * its authored fields. The two lists match those in the types' own RegisterType methods and have
 * to be kept in step with them.
 */
#include "game/player/movement/PlayerMovementTypes.h"

#include "engine/resources/TypeRegistry.h"
#include "game/player/movement/ClimbConfig.h"
#include "game/player/movement/PlayerMoveConfigsP.h"

void RegisterPlayerMovementTypes() {
    using engine::TypeRegistry;
    // The struct is described before the asset, which has a field of this type.
    TypeRegistry::Struct<ClimbConfig>("ClimbConfig")
        .Field("Layer", &ClimbConfig::Layer)
        .Field("RaycastHeight", &ClimbConfig::RaycastHeight)
        .Field("RaycastZ", &ClimbConfig::RaycastZ)
        .Field("RaycastDistance", &ClimbConfig::RaycastDistance)
        .Field("RaycastRadius", &ClimbConfig::RaycastRadius)
        .Field("HandDistance", &ClimbConfig::HandDistance)
        .Field("ClimbStep", &ClimbConfig::ClimbStep)
        .Field("BeginOffset", &ClimbConfig::BeginOffset)
        .Field("TimeDo", &ClimbConfig::TimeDo)
        .Field("AngleThreshold", &ClimbConfig::AngleThreshold)
        .Field("DoEase", &ClimbConfig::DoEase);
    // Each string is paired by hand with a member, and the compiler cannot tell when the two
    // disagree. Most of these members are floats, so swapping the pointers of
    // NormalLandingVelocity and HardLandingVelocity would still build, yet authored values of -9
    // and -20 would land in each other's place and Problems would report them. Renaming a member
    // leaves its string as it was, so the registered name changes only when the string is edited.
    TypeRegistry::Asset<PlayerMoveConfigsP>("PlayerMoveConfigsP")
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
