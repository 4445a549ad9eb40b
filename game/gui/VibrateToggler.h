/*
 * Binds a SettingToggle to the vibration setting through two overrides, one reading and one
 * writing it.
 */
#pragma once

#include "game/gui/SettingToggle.h"

// The vibration switch ("can_vibrate").
class VibrateToggler : public SettingToggle {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "VibrateToggler"; }

    bool StartState() const override;
    void OnToggle(bool value) override;
};
