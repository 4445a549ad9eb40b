#pragma once
#include "engine/core/Ref.h"
#include "game/data/BaseData.h"
#include "game/data/VehicleSlot.h"
#include "game/data/VehicleType.h"

namespace engine {
class GameObject;
}

// A vehicle the player can be given for a while: a jetpack or a hover bike.
class VehicleDataP : public BaseData {
  public:
    static void RegisterType();

    VehicleType Type = VehicleType::Foot;
    VehicleSlot Slot = VehicleSlot::Normal;
    // The recyclable model template attached at Slot.
    engine::Ref<engine::GameObject> Model;
    // The model stays shown all the time the vehicle is equipped.
    bool AlwayTurnOn = false;
    // The vehicle flies.
    bool IsFly = false;
    // Coins.
    int Price = 0;
    // Seconds the vehicle stays equipped.
    int TimeUse = 0;
};
