#pragma once

// How a vehicle moves the player: on foot, or flying with a jetpack.
enum class VehicleType { Foot = 0, Jetpack = 1 };

void RegisterVehicleType();
