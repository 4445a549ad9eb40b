#pragma once
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Engine;

// Feeds input into the engine: the platform layer translates its window events into these calls, input
// scripts call them too. Events queue up in order and are applied at the next frame's platform events, so
// a press and release between two frames still shows as one Down and one Up in that frame. Main thread only.
class InputSystem {
  public:
    // Hooks the input into the engine's frame: events applied and axes updated at PlatformEvents (order
    // kApplyOrder), per-frame flags cleared at EndOfFrame. The state starts clean for each engine; installing
    // twice into the same engine does nothing.
    static void Install(Engine& engine);
    static constexpr int kApplyOrder = 0;

    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    // button: 0 left, 1 right, 2 middle.
    static void SetMouseButton(int button, bool pressed);
    // Screen pixels, origin at the bottom left.
    static void SetMousePosition(Vector2 position);
    static void AddMouseScroll(Vector2 delta);

    // Fingers, by an id that stays the same while the finger is down. A touch that begins and ends between
    // the same two frames is seen as Began in one frame and Ended in the next.
    static void BeginTouch(int fingerId, Vector2 position);
    static void MoveTouch(int fingerId, Vector2 position);
    static void EndTouch(int fingerId, Vector2 position);
    static void CancelTouch(int fingerId);

    // Lets go of every key, button and finger (focus lost, application paused).
    static void ReleaseAll();

    // On a desk-top the left mouse button acts as one finger (id kMouseFingerId) too.
    static void SetMouseActsAsTouch(bool enabled);
    static bool MouseActsAsTouch();
    static constexpr int kMouseFingerId = 0;
};

}  // namespace engine
