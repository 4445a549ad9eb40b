/*
 * Registers the movement types by name; a new enum value needs its own pair.
 */
#include "game/data/VehicleType.h"

#include "engine/resources/TypeRegistry.h"

void RegisterVehicleType() {
    engine::TypeRegistry::Enum<VehicleType>("VehicleType",
                                            {{"Foot", VehicleType::Foot}, {"Jetpack", VehicleType::Jetpack}});
}
