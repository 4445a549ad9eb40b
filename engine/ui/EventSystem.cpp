/*
 * Keeps one record per pointer and turns changes of position and press into handler calls. Process
 * feeds touches first, then releases vanished fingers, then reads the mouse, all through
 * PointerDown, PointerMove and PointerUp. Each of these hit-tests the UI, updates the hover chain
 * and then delivers press, drag or release events. Handlers may change the layout or call back in
 * here, so records are held by shared pointer while in use, and delivered events mark the element
 * list stale for the next hit test.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/internal/ExecuteEvents.h"

namespace engine {

namespace {

std::unique_ptr<EventSystem>& Instance() {
    static Static<std::unique_ptr<EventSystem>> instance;
    return *instance;
}

bool Contains(const std::vector<Ref<GameObject>>& chain, const GameObject* object) {
    return std::any_of(chain.begin(), chain.end(),
                       [object](const Ref<GameObject>& r) { return r.Get() == object; });
}

}  // namespace

EventSystem& EventSystem::Current() {
    std::unique_ptr<EventSystem>& instance = Instance();
    if (!instance) instance = std::make_unique<EventSystem>();
    return *instance;
}

// Makes the record on first use. Callers keep the returned pointer for as long as they deliver
// events, because a handler may release the same pointer and erase its map entry.
std::shared_ptr<EventSystem::PointerState> EventSystem::State(int pointerId) {
    std::shared_ptr<PointerState>& state = pointers_[pointerId];
    if (!state) {
        state = std::make_shared<PointerState>();
        state->data.pointerId = pointerId;
    }
    return state;
}

// Rebuilds lazily: several hit tests in a row share one build until something sets stale_ again.
const UiElementList& EventSystem::Elements() {
    if (stale_) {
        elements_.Build();
        stale_ = false;
    }
    return elements_;
}

GameObject* EventSystem::Hit(Vector2 point) {
    return Elements().Raycast(point).gameObject;
}

// Outside callers may have moved things since the last event, so this forces a rebuild, unlike
// Hit, which reuses the list while it is fresh.
RaycastResult EventSystem::Raycast(Vector2 point) {
    stale_ = true;
    return Elements().Raycast(point);
}

void EventSystem::RaycastAll(Vector2 point, std::vector<RaycastResult>& results) {
    stale_ = true;
    Elements().RaycastAll(point, results);
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    const PointerEventData* data = Pointer(pointerId);
    return data && data->pointerCurrentRaycast;
}

// The result points into the pointer's record, so don't keep it: releasing a finger erases that
// record.
const PointerEventData* EventSystem::Pointer(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second->data;
}

void EventSystem::Process() {
    stale_ = true;
    std::vector<int> fingers;
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        fingers.push_back(touch.fingerId);
        const auto known = pointers_.find(touch.fingerId);
        // Only a finger with a pressed record is moved or released; one whose press was never
        // delivered is ignored until it begins again.
        const bool down = known != pointers_.end() && known->second->data.pressed;
        switch (touch.phase) {
            case TouchPhase::Began:
                PointerDown(touch.fingerId, touch.position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (down) PointerMove(touch.fingerId, touch.position);
                break;
            case TouchPhase::Ended:
                if (down) PointerUp(touch.fingerId, touch.position);
                break;
            case TouchPhase::Canceled:
                if (down) PointerUp(touch.fingerId, known->second->data.position, false);
                break;
        }
    }
    // A finger that vanished without an end (input released while unfocused) lets go without a click.
    std::vector<int> lost;
    // Ids are collected first because PointerUp erases from the map being walked. Negative ids are
    // skipped: the mouse and script pointers have no touch to keep them alive.
    for (const auto& [id, state] : pointers_)
        if (id >= 0 && state->data.pressed && std::find(fingers.begin(), fingers.end(), id) == fingers.end())
            lost.push_back(id);
    // Looked up again, since a handler run by an earlier release may have removed this pointer
    // too.
    for (int id : lost)
        if (const auto it = pointers_.find(id); it != pointers_.end())
            PointerUp(id, it->second->data.position, false);
    // When the mouse acts as a touch it has already come through the loop above, and reading it
    // here would deliver its events twice.
    if (!InputSystem::MouseActsAsTouch()) ProcessMouse();
}

void EventSystem::ProcessMouse() {
    const Vector2 position = Input::MousePosition();
    if (!mouseSeen_) {
        // No hovering for a mouse that was never touched (phones, headless runs).
        if (!Input::GetMouseButtonDown(0) && position == firstMousePosition_) return;
        mouseSeen_ = true;
    }
    // The move comes first so that hover and delta are current before a button event; a press and
    // release within one frame still arrive as down, then up.
    PointerMove(kMousePointerId, position);
    if (Input::GetMouseButtonDown(0)) PointerDown(kMousePointerId, position);
    if (Input::GetMouseButtonUp(0)) PointerUp(kMousePointerId, position);
    const Vector2 scroll = Input::MouseScrollDelta();
    if (scroll != Vector2(0.f, 0.f)) {
        const std::shared_ptr<PointerState> mouse = State(kMousePointerId);
        PointerEventData& data = mouse->data;
        // The scroll amount is set only while the event is delivered, so later events of the mouse
        // don't carry it.
        data.scrollDelta = scroll;
        if (ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.Get(), data,
                                                            &IScrollHandler::OnScroll))
            stale_ = true;
        data.scrollDelta = {0.f, 0.f};
    }
}

void EventSystem::PointerDown(int pointerId, Vector2 position) {
    const std::shared_ptr<PointerState> held = State(pointerId);
    PointerState& state = *held;
    PointerEventData& data = state.data;
    if (data.pressed) PointerUp(pointerId, data.position, false);
    data.delta = {0.f, 0.f};
    data.position = position;
    data.pressPosition = position;
    data.pressed = true;
    data.dragging = false;
    data.eligibleForClick = true;
    // Reset on each press before the potential-drag handler below runs; that handler gets the data
    // by reference and can clear this to start dragging at the first movement.
    data.useDragThreshold = true;

    GameObject* target = Hit(position);
    data.pointerCurrentRaycast = target;
    // Hover is updated before the press, so an object hears enter before down.
    UpdateHover(state, target);
    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        target, data, &IPointerDownHandler::OnPointerDown);
    if (press) stale_ = true;
    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    // Without a down handler, the click handler counts as the pressed object. For a label inside a
    // button, the label is the raw target and the button is the press.
    data.pointerPress = press ? press : click;
    data.rawPointerPress = target;
    data.pointerClick = click;
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(target);
    // Only remembers who would be dragged; ProcessDrag decides later whether the press becomes a
    // drag.
    data.pointerDrag = drag;
    if (drag && ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                    drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag))
        stale_ = true;
}

void EventSystem::PointerMove(int pointerId, Vector2 position) {
    const std::shared_ptr<PointerState> held = State(pointerId);
    PointerState& state = *held;
    PointerEventData& data = state.data;
    // Must be taken before the position is overwritten: going from (100, 100) to (106, 108) gives
    // (6, 8).
    data.delta = position - data.position;
    data.position = position;
    GameObject* target = Hit(position);
    data.pointerCurrentRaycast = target;
    // Fingers are over things only while down; the mouse hovers.
    UpdateHover(state, data.pressed || pointerId == kMousePointerId ? target : nullptr);
    if (data.pressed) ProcessDrag(data);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    // A pointer held still sends no drag events, even in the middle of a drag.
    if (!drag || data.delta == Vector2(0.f, 0.f)) return;
    // Distance is measured from the press point, not per frame, so slow movement adds up. With the
    // default threshold of 10, an offset of (6, 8) has length 10 and just starts the drag.
    if (!data.dragging &&
        (!data.useDragThreshold || glm::length(data.position - data.pressPosition) >= dragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag);
        // Stays set until release, so moving back near the press point doesn't end the drag.
        data.dragging = true;
        stale_ = true;
    }
    if (!data.dragging) return;
    // A drag of something else (a list under a button) takes the pointer over: the press lets go unclicked.
    if (data.pointerPress.Get() != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data,
                                                  &IPointerUpHandler::OnPointerUp);
        // Cleared only when the drag belongs to another object; an object that handles both press
        // and drag can still be clicked after being dragged.
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute<IDragHandler>(drag, data, &IDragHandler::OnDrag);
    stale_ = true;
}

void EventSystem::PointerUp(int pointerId, Vector2 position, bool click) {
    const auto known = pointers_.find(pointerId);
    // Releasing a pointer that isn't pressed counts as a plain move, with no up or click.
    if (known == pointers_.end() || !known->second->data.pressed) {
        PointerMove(pointerId, position);
        return;
    }
    const std::shared_ptr<PointerState> held = known->second;
    PointerState& state = *held;
    // Moves to the release point first, which may send a last drag and refreshes the object under
    // the pointer for the click test. The order is then up, click, end drag.
    PointerMove(pointerId, position);
    PointerEventData& data = state.data;
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler =
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.Get());
    // A click needs the same handler under the pointer at press and release. Sliding from a
    // button's label to its icon still clicks; sliding onto the neighbouring button doesn't.
    if (click && data.eligibleForClick && clickHandler && data.pointerClick.Get() == clickHandler)
        ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, data,
                                                     &IPointerClickHandler::OnPointerClick);
    if (data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
    stale_ = true;
    // Cleared only after the handlers above, which therefore still see the press and drag as they
    // were.
    data.pressed = false;
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
    data.pointerClick.Reset();
    // The mouse goes on hovering after a release, so it keeps its record; a finger leaves
    // everything and is forgotten.
    if (pointerId == kMousePointerId) return;
    UpdateHover(state, nullptr);
    // Only this press's record goes; a handler may have pressed the same pointer again meanwhile.
    if (const auto it = pointers_.find(pointerId); it != pointers_.end() && it->second == held)
        pointers_.erase(it);
}

void EventSystem::UpdateHover(PointerState& state, GameObject* target) {
    PointerEventData& data = state.data;
    // A null target alone isn't enough to stop here: if the entered object was destroyed its
    // reference also reads null, and its surviving parents still need their exit.
    if (data.pointerEnter.Get() == target && (target || state.hovered.empty())) return;
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = target ? &target->transform() : nullptr; t; t = t->Parent())
        chain.emplace_back(&t->gameObject());
    const std::vector<Ref<GameObject>> previous = std::move(state.hovered);
    // State is updated before any handler runs, so a nested call sees the new hover; the loops
    // below walk local lists that such a call can't alter.
    state.hovered = chain;
    data.pointerEnter = target;
    // Only the difference between the chains is told, deepest object first. Moving from a button's
    // label to its icon exits the label and enters the icon, while the button hears nothing.
    for (const Ref<GameObject>& old : previous)
        if (old && !Contains(chain, old.Get()))
            ExecuteEvents::Execute<IPointerExitHandler>(old.Get(), data, &IPointerExitHandler::OnPointerExit);
    for (const Ref<GameObject>& entered : chain)
        if (entered && !Contains(previous, entered.Get()))
            ExecuteEvents::Execute<IPointerEnterHandler>(entered.Get(), data,
                                                         &IPointerEnterHandler::OnPointerEnter);
    stale_ = true;
}

}  // namespace engine
