#pragma once
#include "engine/ui/Joystick.h"

namespace engine {

// A joystick hidden until touched; it appears centred where the thumb lands and hides on release.
class FloatingJoystick : public Joystick {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "FloatingJoystick"; }

    void SetUp() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
};

}  // namespace engine
