#pragma once
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// What the player does with keyboard, mouse and fingers, as seen in the current frame. The platform layer
// (or an input script) feeds events through InputSystem; they show here from the next frame's platform
// events on. Down and Up flags hold for exactly one frame. Main thread only.
class Input {
  public:
    // Held now.
    static bool GetKey(KeyCode key);
    // Went down / up during this frame.
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Any key or mouse button held now; went down this frame.
    static bool AnyKey();
    static bool AnyKeyDown();

    // "Horizontal" (A/D, Left/Right arrows) and "Vertical" (S/W, Down/Up arrows), in -1..1. GetAxis follows
    // the keys at 3 units per real second, falls back to 0 at the same rate and starts from 0 when the keys
    // reverse; GetAxisRaw is -1, 0 or 1 straight from the keys.
    static float GetAxis(std::string_view axis);
    static float GetAxisRaw(std::string_view axis);

    // Mouse buttons: 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels, origin at the bottom left.
    static Vector2 MousePosition();
    // Wheel movement during this frame (y up/away from the user).
    static Vector2 MouseScrollDelta();

    // Fingers down in this frame (including those that ended in it), in the order they began.
    static int TouchCount();
    static Touch GetTouch(int index);
};

}  // namespace engine
