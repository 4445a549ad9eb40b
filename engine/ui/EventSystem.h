#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UiElementList.h"

namespace engine {

class GameObject;

// Turns fingers and the mouse into pointer events on the UI: each frame it hit-tests every pointer
// against the canvases (topmost raycast target first) and tells the handler components on the hit
// object, or the nearest parent that handles the event, what happened: enter, down, potential drag,
// begin drag, drag, up, click, end drag, exit, scroll. Fingers are pointers by their finger id; the mouse
// (when it does not already act as finger 0) is kMousePointerId. One per engine run; UiSystem::Install
// has it run at the frame's platform events.
class EventSystem {
  public:
    static constexpr int kMousePointerId = -1;
    // The pointer UiQuery's taps use, apart from every finger.
    static constexpr int kScriptPointerId = -2;

    // The event system of this engine run, made on first use and gone at shutdown.
    static EventSystem& Current();

    // Screen pixels a press has to move before it becomes a drag.
    float dragThreshold = 10.f;

    // Reads this frame's touches and mouse and delivers their events.
    void Process();

    // Drives a pointer directly; its events are delivered at once. A release without `click` (a
    // cancelled touch) lets go without clicking. Ids of fingers (0 and up) are let go at the next Process
    // unless the input holds such a finger; hold other pointers with negative ids (kScriptPointerId).
    void PointerDown(int pointerId, Vector2 position);
    void PointerMove(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position, bool click = true);

    // The pointer is over a raycast target of the UI (for a finger: one that is down).
    bool IsPointerOverUI(int pointerId) const;
    // What the event system knows about a pointer now; null when it has none.
    const PointerEventData* Pointer(int pointerId) const;

    // The topmost raycast target at a screen point / all of them, topmost first, as laid out now.
    RaycastResult Raycast(Vector2 point);
    void RaycastAll(Vector2 point, std::vector<RaycastResult>& results);

  private:
    struct PointerState {
        PointerEventData data;
        std::vector<Ref<GameObject>> hovered;  // the entered object and its parents
    };

    // Shared, so a pointer that a handler lets go of meanwhile stays valid for the caller that holds it.
    std::shared_ptr<PointerState> State(int pointerId);
    const UiElementList& Elements();
    GameObject* Hit(Vector2 point);
    void UpdateHover(PointerState& state, GameObject* target);
    void ProcessDrag(PointerEventData& data);
    void ProcessMouse();

    std::map<int, std::shared_ptr<PointerState>> pointers_;
    UiElementList elements_;
    // The element list is rebuilt before the next raycast once anything may have changed the layout.
    bool stale_ = true;
    bool mouseSeen_ = false;
    Vector2 firstMousePosition_{0.f, 0.f};
};

}  // namespace engine
