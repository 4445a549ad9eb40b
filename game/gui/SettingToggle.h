#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace VornExtension::GUI {
class ToggleButton;
}

// A settings switch: shows the stored state each time it becomes visible and stores the state the player
// flips it to. The two-state button lives on the same object.
class SettingToggle : public engine::Component {
  public:
    static void RegisterType();

    engine::Ref<VornExtension::GUI::ToggleButton> toggle;

    // The stored state the switch shows.
    virtual bool StartState() const = 0;
    // Stores `value`.
    virtual void OnToggle(bool value) = 0;

    void Awake() override;
    void OnEnable() override;
};
