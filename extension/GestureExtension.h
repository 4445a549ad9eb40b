#pragma once
#include "engine/core/Math.h"
#include "engine/input/Touch.h"

namespace VornExtension {

// Fingers on the screen in the current frame.
class GestureExtension {
  public:
    // The touch of that finger; an empty touch (every field zero, position (0, 0)) when it is not down.
    static engine::Touch GetTouchByFingerID(int id);
    // Screen position of the first finger as (x, y, 0); the zero vector when no finger is down.
    static engine::Vector3 TouchPosition();
    // A finger down on a UI element (a raycast target) this frame, so a touch there is not also a move
    // in the game.
    static bool IsPointerOverUI();
};

}  // namespace VornExtension
