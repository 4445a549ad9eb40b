#pragma once
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Finds UI elements by object path and works them as a finger would, for input scripts and tests. A path
// starts with the name of a screen's root object (the object with its canvas) and goes down by object
// names: "ReviveGUI/acceptButton", "PlayGUIP/normalGroup/jumpButton".
class UiQuery {
  public:
    // The active object at `path` under an active root canvas, topmost canvas first; null when none.
    static GameObject* Find(std::string_view path);
    // The screen point at the centre of the object's rectangle.
    static Vector2 CenterOf(const GameObject& element);

    // Taps the element's centre at once: pointer down, up and click through the event system, so what lies
    // on top there takes the tap, as it would a finger's (a warning names it when that is not the element).
    // False, with an error logged, when no active element has the path.
    static bool Tap(std::string_view path);
    // Holds a finger on the element's centre: down in the next frame, up `frames` frames later (at least
    // one). What lies on top there takes the finger, as it would a real one (a warning names it when that is
    // not the element). Needs UiSystem installed.
    static void Hold(const GameObject& element, int frames);
    // Drags a finger across the element: down at `from` in the next frame, along a straight line to `to`
    // over `frames` frames, up in the frame after (offsets in screen pixels from the element's centre).
    // Needs UiSystem installed. False, with an error logged, when no active element has the path.
    static bool Drag(std::string_view path, Vector2 from, Vector2 to, int frames);
};

}  // namespace engine
