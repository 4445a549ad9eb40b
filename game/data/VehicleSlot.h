#pragma once

// The set of attach points on the character model that receive a vehicle's model.
enum class VehicleSlot { Normal = 0, Foot = 1, Jetpack = 2, HoverBike = 3 };

void RegisterVehicleSlot();
