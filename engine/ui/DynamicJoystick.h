#pragma once
#include "engine/ui/FloatingJoystick.h"

namespace engine {

// A floating joystick whose background follows the thumb once it is dragged more than `MoveThreshold()`
// radii from the centre, so the stick never runs out of travel.
class DynamicJoystick : public FloatingJoystick {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "DynamicJoystick"; }

    // Radii (never negative).
    float MoveThreshold() const { return moveThreshold_; }
    void SetMoveThreshold(float threshold);

    void SetUp() override;
    void HandleInput(float magnitude, Vector2 normalised, Vector2 radius, const Camera* camera) override;

  private:
    float moveThreshold_ = 1.f;
};

}  // namespace engine
