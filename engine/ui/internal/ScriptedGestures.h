#pragma once
#include "engine/core/Math.h"

namespace engine {

// Fingers moved by scripts and tests (UiQuery::Drag, the input scripts' holds): each presses in the next
// frame and goes through the same input path as a real finger. Like a phone, each takes the lowest finger
// id not down at the time.
class ScriptedGestures {
  public:
    // Moves a straight line over `frames` frames and lifts in the frame after. Returns the finger id.
    static int AddDrag(Vector2 from, Vector2 to, int frames);
    // Stays down at `at` for `frames` frames (at least one) and lifts in the frame after. Returns the finger
    // id.
    static int AddHold(Vector2 at, int frames);
    // Feeds this frame's step of every gesture to the input (UiSystem runs it before the input applies).
    static void Step();
    static bool Busy();
};

}  // namespace engine
