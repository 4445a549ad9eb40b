#pragma once
#include <memory>

#include "engine/core/Subscription.h"
#include "game/level/pickups/GetPointP.h"

class VehicleDataP;

// Offers a vehicle; taking it equips the vehicle on the player for its time of use. The point is hidden
// while its vehicle is in use and shows again once the player's vehicle is removed.
class GetVehiclePointP : public GetPointP {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "GetVehiclePointP"; }

    std::shared_ptr<VehicleDataP> currentVehicle;

    int Price() const override;
    std::string ID() const override;
    std::string Name() const override;
    std::string Description() const override;
    std::string Avatar() const override;
    void Init() override;
    void Get() override;

    // Listener of CharacterGraphicP::OnRemoveVehicle: shows the point.
    void OnPlayerRemoveVehicle();
    // Hides the point.
    void OnPlayerEquipVehicle();

  private:
    // Listener of CharacterGraphicP::OnEquipVehicle: hidden while its own vehicle is in use, shown when
    // another one replaces it.
    void OnEquip(VehicleDataP* vehicle);

    engine::Subscription vehicleRemoved;
    engine::Subscription vehicleEquipped;
};
