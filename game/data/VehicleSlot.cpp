/*
 * Registers the attach points under their names.
 */
#include "game/data/VehicleSlot.h"

#include "engine/resources/TypeRegistry.h"

void RegisterVehicleSlot() {
    // The pairs are listed by hand, so a slot added to the enum needs a pair here to be
    // registered.
    engine::TypeRegistry::Enum<VehicleSlot>("VehicleSlot", {{"Normal", VehicleSlot::Normal},
                                                            {"Foot", VehicleSlot::Foot},
                                                            {"Jetpack", VehicleSlot::Jetpack},
                                                            {"HoverBike", VehicleSlot::HoverBike}});
}
