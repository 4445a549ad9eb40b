#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "extension/gui/ToggleConfigs.h"

namespace engine {
class Button;
}

namespace VornExtension::GUI {

// A two-state button (sound on/off, vibration on/off): a click flips it, tells the new state and shows it
// on every part of its look.
class ToggleButton : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "ToggleButton"; }

    std::vector<ToggleConfigs> configs;
    // The button on the same object; found when it wakes.
    engine::Ref<engine::Button> button;
    bool isActive = false;
    std::function<void(bool)> OnToggle;
    // The name of the toggle's scene object and its new state, for every toggle flipped by a click.
    static engine::StaticEvent<const std::string&, bool> OnToggleCallback;

    // Shows `active` without telling anyone.
    void SetUp(bool active);
    void OnClick();
    void ResetApearance();

    // Hooked when it wakes rather than when it starts, so a tap in the frame its screen opens counts.
    void Awake() override;

  private:
    engine::Subscription clicked_;
};

}  // namespace VornExtension::GUI
