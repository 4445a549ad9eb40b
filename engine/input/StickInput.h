#pragma once
#include "engine/core/Math.h"

namespace engine {

// What a movement stick may report, whoever reports it (keys, an on-screen joystick, an input script).
class StickInput {
  public:
    // The input kept in the unit disc: a longer vector keeps its direction at length 1; one with a NaN or
    // infinite component reads as no input.
    static Vector2 Clamp(Vector2 input);
};

}  // namespace engine
