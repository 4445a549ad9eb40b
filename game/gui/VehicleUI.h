#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace engine {
class Image;
}
class TimeCounterP;
class VehicleDataP;

// The vehicle's time left on the HUD: counts the vehicle's TimeUse down from when it is equipped, and
// stops (hidden) when it is removed.
class VehicleUI : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "VehicleUI"; }

    engine::Ref<TimeCounterP> counter;
    // The vehicle's picture, shown while a vehicle is equipped (vehicles carry no sprite of their own yet).
    engine::Ref<engine::Image> avatarImage;

    void OnUseVehicle(VehicleDataP* vehicle);
    void OnRemoveVehicle();

    void Start() override;

  private:
    engine::Subscription equipped;
    engine::Subscription removed;
};
