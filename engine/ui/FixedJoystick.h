#pragma once
#include "engine/ui/Joystick.h"

namespace engine {

// A joystick that stays where it is authored.
class FixedJoystick : public Joystick {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "FixedJoystick"; }
};

}  // namespace engine
