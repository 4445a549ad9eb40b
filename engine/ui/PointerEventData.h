#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

// What the event system knows about one pointer (a finger, the mouse, a scripted tap), handed to the
// pointer handlers. Positions are screen pixels from the bottom left.
struct PointerEventData {
    // The finger id of the touch; EventSystem::kMousePointerId for the mouse, kScriptPointerId for taps
    // made by UiQuery.
    int pointerId = 0;
    Vector2 position{0.f, 0.f};
    // Movement since the pointer's previous event.
    Vector2 delta{0.f, 0.f};
    // Where the pointer went down.
    Vector2 pressPosition{0.f, 0.f};
    // The object the pointer is over now (topmost raycast target), if any.
    Ref<GameObject> pointerCurrentRaycast;
    // The object the pointer entered (hover).
    Ref<GameObject> pointerEnter;
    // The object that took the press (its down handler, else its click handler); cleared when a drag of
    // another object takes the pointer over.
    Ref<GameObject> pointerPress;
    // The raycast target the press hit.
    Ref<GameObject> rawPointerPress;
    // The object that receives the drag events of this press.
    Ref<GameObject> pointerDrag;
    // The object that would take a click at release.
    Ref<GameObject> pointerClick;
    bool pressed = false;
    bool dragging = false;
    // A release over the press object clicks it; a drag of another object cancels the click.
    bool eligibleForClick = false;
    // Drags start only after the pointer moved the event system's drag threshold; a potential-drag handler
    // (sliders, joysticks) clears it so drags follow the finger at once.
    bool useDragThreshold = true;
    // Mouse wheel movement of this frame.
    Vector2 scrollDelta{0.f, 0.f};
};

}  // namespace engine
