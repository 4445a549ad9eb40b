/*
 * Makes the ledge-climb settings known to the type registry as a plain struct, so they can sit
 * inside the movement tuning asset. RegisterPlayerMovementTypes holds the same field list, and a
 * new setting has to be added to both.
 */
#include "game/player/movement/ClimbConfig.h"

#include "engine/resources/TypeRegistry.h"

void ClimbConfig::RegisterType() {
    engine::TypeRegistry::Struct<ClimbConfig>("ClimbConfig")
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
}
