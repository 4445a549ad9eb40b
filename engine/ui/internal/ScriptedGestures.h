#pragma once
#include "engine/core/Math.h"

namespace engine {

// Fingers moved by scripts and tests (UiQuery::Drag): each presses in the next frame, moves a straight
// line over the given frames and lifts in the frame after, through the same input path as a real finger.
// Like a phone, each takes the lowest finger id not down at the time.
class ScriptedGestures {
  public:
    // Returns the finger id the drag uses.
    static int AddDrag(Vector2 from, Vector2 to, int frames);
    // Feeds this frame's step of every gesture to the input (UiSystem runs it before the input applies).
    static void Step();
    static bool Busy();
};

}  // namespace engine
