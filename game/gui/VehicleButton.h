#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace engine {
class Button;
}
class VehicleDataP;

// The HUD's jetpack button: a rewarded video at "get_jetpack_button", and once it is watched the player's
// character wears the vehicle.
class VehicleButton : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "VehicleButton"; }

    static constexpr const char* Placement = "get_jetpack_button";

    // The vehicle the button grants.
    std::shared_ptr<VehicleDataP> wingData;
    engine::Ref<engine::Button> button;

    void OnClick();

    void Start() override;
    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    engine::Subscription click;
};
