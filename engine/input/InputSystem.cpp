/*
 * Turns input calls into the per-frame state that Input reads. The event calls only queue; once a
 * frame ApplyPending takes the queue, applies it in order to keys, mouse and touches, and then
 * moves the smoothed axes. Finger events that would hide a Began or Ended phase go back to the
 * queue for the next frame. ClearFrameFlags ends the down and up flags and the scroll with the
 * frame, while finished touches stay until the next ApplyPending. Install has to come before the
 * first events, since it replaces the state and the queue with it.
 */
#include "engine/input/InputSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/internal/InputState.h"

namespace engine {

namespace {

using InputEvent = InputState::Event;
using Kind = InputState::Event::Kind;

// Units per real second the smoothed axes move toward the keys, and back to rest.
constexpr float kAxisSensitivity = 3.f;
constexpr float kAxisGravity = 3.f;

void Queue(InputEvent event) {
    InputState::Current().pending.push_back(event);
}

// Pressing a held button again changes nothing, so key repeat gives no second down. A press and a
// release in one batch leave held false with both down and up true.
void Press(InputState::Button& button) {
    if (button.held) return;
    button.held = true;
    button.down = true;
}

void Release(InputState::Button& button) {
    if (!button.held) return;
    button.held = false;
    button.up = true;
}

float MoveTowards(float value, float target, float step) {
    if (std::fabs(target - value) <= step) return target;
    return value + (target > value ? step : -step);
}

// With seconds = 0.1 the step is 0.3: from 0.5 with no key the value goes to 0.2, then lands on 0;
// with the opposite key it drops to 0 at once and reaches -0.3 in the same frame.
float Follow(float value, float raw, float seconds) {
    if (raw == 0.f) return MoveTowards(value, 0.f, kAxisGravity * seconds);
    if (value * raw < 0.f) value = 0.f;  // reversing starts from rest instead of sliding through it
    return MoveTowards(value, raw, kAxisSensitivity * seconds);
}

Touch* FindTouch(int fingerId) {
    auto& touches = InputState::Current().touches;
    const auto it = std::find_if(touches.begin(), touches.end(),
                                 [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches.end() ? nullptr : &*it;
}

bool IsTouchEvent(const InputEvent& e) {
    return e.kind == Kind::TouchBegin || e.kind == Kind::TouchMove || e.kind == Kind::TouchEnd ||
           e.kind == Kind::TouchCancel;
}

bool Gone(const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}

// Applies one finger event; returns false when it has to wait for the next frame, so that every touch is
// seen once as Began and once as Ended whatever arrives between two frames.
bool ApplyTouch(Kind kind, int fingerId, Vector2 position) {
    Touch* touch = FindTouch(fingerId);
    // This finger's last touch ended in this frame and is still listed; a new event with the same
    // id waits until ApplyPending has removed it.
    if (touch && Gone(*touch)) return false;
    switch (kind) {
        case Kind::TouchBegin:
            if (!touch) {
                InputState::Current().touches.push_back(
                    Touch{fingerId, position, {0.f, 0.f}, TouchPhase::Began});
                return true;
            }
            [[fallthrough]];  // a finger that is already down (its end was lost) just moves
        case Kind::TouchMove:
            if (!touch) return true;
            // A touch begun this frame keeps Began and a zero delta and just takes the new
            // position. Otherwise moves add up: from 10 to 14 and on to 20 gives 4 + 6 = 10.
            if (touch->phase != TouchPhase::Began) {
                touch->deltaPosition += position - touch->position;
                touch->phase = TouchPhase::Moved;
            }
            touch->position = position;
            return true;
        case Kind::TouchEnd:
        case Kind::TouchCancel:
            if (!touch) return true;
            // Ending now would overwrite Began before the game saw it. The next frame first makes
            // the touch Stationary, so the postponed end then goes through.
            if (touch->phase == TouchPhase::Began) return false;
            if (kind == Kind::TouchCancel) {
                touch->phase = TouchPhase::Canceled;
                return true;
            }
            touch->deltaPosition += position - touch->position;
            touch->position = position;
            touch->phase = TouchPhase::Ended;
            return true;
        default:
            return true;
    }
}

void ApplyPending() {
    InputState& state = InputState::Current();
    // Removed here and not at the end of the frame, so the game sees Ended or Canceled once; done
    // before the events, so a reused finger id can begin again.
    std::erase_if(state.touches, Gone);
    for (Touch& t : state.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0.f, 0.f};
    }

    const std::vector<InputEvent> events = std::move(state.pending);
    state.pending.clear();
    std::vector<InputEvent> later;
    std::vector<int>
        waitingFingers;  // once one event of a finger waits, the rest of that finger's events wait
    auto touchEvent = [&](Kind kind, int fingerId, Vector2 position) {
        const bool waiting =
            std::find(waitingFingers.begin(), waitingFingers.end(), fingerId) != waitingFingers.end();
        // Take begin, end, begin of one finger in a batch: the end waits, so the second begin must
        // wait too. Applied at once it would count as a move of the first touch, and the second
        // touch would be lost.
        if (waiting || !ApplyTouch(kind, fingerId, position)) {
            if (!waiting) waitingFingers.push_back(fingerId);
            later.push_back(InputEvent{kind, fingerId, false, position});
        }
    };
    for (const InputEvent& e : events) {
        if (IsTouchEvent(e)) {
            touchEvent(e.kind, e.code, e.position);
            continue;
        }
        switch (e.kind) {
            case Kind::Key: {
                InputState::Button& key = state.keys[static_cast<size_t>(e.code)];
                e.pressed ? Press(key) : Release(key);
                break;
            }
            case Kind::MouseButton: {
                InputState::Button& button = state.mouse[static_cast<size_t>(e.code)];
                const bool changed = button.held != e.pressed;
                e.pressed ? Press(button) : Release(button);
                // Only a real change makes a finger event. The touch starts at the last applied
                // mouse position, so the position has to be queued before the press. If the finger
                // event waits, the button itself is not delayed.
                if (changed && e.code == 0 && state.mouseActsAsTouch)
                    touchEvent(e.pressed ? Kind::TouchBegin : Kind::TouchEnd, InputSystem::kMouseFingerId,
                               state.mousePosition);
                break;
            }
            case Kind::MousePosition:
                state.mousePosition = e.position;
                if (state.mouseActsAsTouch && state.mouse[0].held)
                    touchEvent(Kind::TouchMove, InputSystem::kMouseFingerId, e.position);
                break;
            case Kind::Scroll:
                state.scrollDelta += e.position;
                break;
            case Kind::ReleaseAll: {
                for (auto& key : state.keys)
                    Release(key);
                for (auto& button : state.mouse)
                    Release(button);
                // A finger still in Began shows as Canceled one frame later. The cancel of one
                // already gone waits as well, then finds no touch and does nothing.
                std::vector<int> fingers;
                for (const Touch& t : state.touches)
                    fingers.push_back(t.fingerId);
                for (int finger : fingers)
                    touchEvent(Kind::TouchCancel, finger, {0.f, 0.f});
                break;
            }
            default:
                break;
        }
    }
    // Put in front, so the next frame applies them before anything queued later.
    state.pending.insert(state.pending.begin(), later.begin(), later.end());

    // After the events, so the axes follow the keys held once the whole batch is applied.
    const float seconds = Time::UnscaledDeltaTime();
    state.horizontal = Follow(state.horizontal, Input::GetAxisRaw("Horizontal"), seconds);
    state.vertical = Follow(state.vertical, Input::GetAxisRaw("Vertical"), seconds);
}

void ClearFrameFlags() {
    InputState& state = InputState::Current();
    for (auto& key : state.keys)
        key.down = key.up = false;
    for (auto& button : state.mouse)
        button.down = button.up = false;
    state.scrollDelta = {0.f, 0.f};
}

// ApplyPending indexes the key array with the queued code without testing it, so the range is
// checked before queueing. None is refused too.
void CheckKey(KeyCode key) {
    const int index = static_cast<int>(key);
    ENGINE_ASSERT(index > 0 && index < kKeyCodeCount, fmt::format("key code {} names no key", index));
}

void CheckMouseButton(int button) {
    ENGINE_ASSERT(button >= 0 && button < InputState::kMouseButtonCount,
                  fmt::format("mouse button {} is set; the buttons are 0, 1 and 2", button));
}

}  // namespace

InputState& InputState::Current() {
    static Static<InputState> state;
    return *state;
}

void InputSystem::Install(Engine& engine) {
    InputState& state = InputState::Current();
    if (state.installedIn == &engine) return;
    // This also drops events queued earlier and turns mouseActsAsTouch off. installedIn is set
    // afterwards because the fresh state has it null.
    state = InputState{};
    state.installedIn = &engine;
    engine.AddHook(FramePhase::PlatformEvents, ApplyPending, kApplyOrder);
    engine.AddHook(FramePhase::EndOfFrame, ClearFrameFlags);
}

void InputSystem::PressKey(KeyCode key) {
    CheckKey(key);
    Queue(InputEvent{Kind::Key, static_cast<int>(key), true});
}

void InputSystem::ReleaseKey(KeyCode key) {
    CheckKey(key);
    Queue(InputEvent{Kind::Key, static_cast<int>(key), false});
}

void InputSystem::SetMouseButton(int button, bool pressed) {
    CheckMouseButton(button);
    Queue(InputEvent{Kind::MouseButton, button, pressed});
}

void InputSystem::SetMousePosition(Vector2 position) {
    Queue(InputEvent{Kind::MousePosition, 0, false, position});
}

void InputSystem::AddMouseScroll(Vector2 delta) {
    Queue(InputEvent{Kind::Scroll, 0, false, delta});
}

void InputSystem::BeginTouch(int fingerId, Vector2 position) {
    Queue(InputEvent{Kind::TouchBegin, fingerId, false, position});
}

void InputSystem::MoveTouch(int fingerId, Vector2 position) {
    Queue(InputEvent{Kind::TouchMove, fingerId, false, position});
}

void InputSystem::EndTouch(int fingerId, Vector2 position) {
    Queue(InputEvent{Kind::TouchEnd, fingerId, false, position});
}

void InputSystem::CancelTouch(int fingerId) {
    Queue(InputEvent{Kind::TouchCancel, fingerId});
}

void InputSystem::ReleaseAll() {
    Queue(InputEvent{Kind::ReleaseAll});
}

// Takes effect at once instead of through the queue, so it also governs events already waiting
// there.
void InputSystem::SetMouseActsAsTouch(bool enabled) {
    InputState::Current().mouseActsAsTouch = enabled;
}

bool InputSystem::MouseActsAsTouch() {
    return InputState::Current().mouseActsAsTouch;
}

}  // namespace engine
