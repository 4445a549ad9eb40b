#pragma once
#include "engine/ui/DynamicJoystick.h"

// The movement joystick of the play screen: hidden until touched, centred under the thumb, and its
// background follows the thumb once dragged past `moveThreshold` radii, so it never runs out of travel.
class CustomDynamicJoystick : public engine::DynamicJoystick {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "CustomDynamicJoystick"; }
};
