/*
 * Registers a vehicle's authored fields by name; the enums behind Type and Slot are registered
 * separately, by RegisterVehicleType and RegisterVehicleSlot.
 */
#include "game/data/VehicleDataP.h"

#include "engine/resources/TypeRegistry.h"

void VehicleDataP::RegisterType() {
    engine::TypeRegistry::Asset<VehicleDataP>("VehicleDataP")
        .Base<BaseData>()
        .Field("Type", &VehicleDataP::Type)
        .Field("Slot", &VehicleDataP::Slot)
        .Field("Model", &VehicleDataP::Model)
        .Field("AlwayTurnOn", &VehicleDataP::AlwayTurnOn)
        .Field("IsFly", &VehicleDataP::IsFly)
        .Field("Price", &VehicleDataP::Price)
        .Field("TimeUse", &VehicleDataP::TimeUse);
}
