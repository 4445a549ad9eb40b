/*
 * Answers the game's questions about keys, mouse, axes and fingers by reading the shared
 * InputState, which it does not change. An unknown key reads as not pressed, while a bad mouse
 * button number is asserted against. The raw axes are worked out from the held keys on each call;
 * the smoothed ones are just read, because InputSystem moves them towards the raw values once a
 * frame. Answers therefore change when InputSystem applies its queued events or clears the
 * per-frame flags.
 */
#include "engine/input/Input.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Assert.h"
#include "engine/input/internal/InputState.h"

namespace engine {

namespace {

// Null for KeyCode::None, whose index is 0, and for numbers outside the enum, so the callers' null
// test turns them into false before the array is indexed.
const InputState::Button* KeyButton(KeyCode key) {
    const int index = static_cast<int>(key);
    if (index <= 0 || index >= kKeyCodeCount) return nullptr;
    return &InputState::Current().keys[static_cast<size_t>(index)];
}

const InputState::Button& MouseButton(int button) {
    ENGINE_ASSERT(button >= 0 && button < InputState::kMouseButtonCount,
                  fmt::format("mouse button {} is read; the buttons are 0, 1 and 2", button));
    return InputState::Current().mouse[static_cast<size_t>(button)];
}

float Held(KeyCode key) {
    return Input::GetKey(key) ? 1.f : 0.f;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    const InputState::Button* b = KeyButton(key);
    return b && b->held;
}

bool Input::GetKeyDown(KeyCode key) {
    const InputState::Button* b = KeyButton(key);
    return b && b->down;
}

bool Input::GetKeyUp(KeyCode key) {
    const InputState::Button* b = KeyButton(key);
    return b && b->up;
}

bool Input::AnyKey() {
    const InputState& state = InputState::Current();
    for (const auto& b : state.keys)
        if (b.held) return true;
    for (const auto& b : state.mouse)
        if (b.held) return true;
    return false;
}

// A key pressed and released between two frames counts here although AnyKey misses it: down is set
// while held is already false again.
bool Input::AnyKeyDown() {
    const InputState& state = InputState::Current();
    for (const auto& b : state.keys)
        if (b.down) return true;
    for (const auto& b : state.mouse)
        if (b.down) return true;
    return false;
}

float Input::GetAxis(std::string_view axis) {
    const InputState& state = InputState::Current();
    if (axis == "Horizontal") return state.horizontal;
    if (axis == "Vertical") return state.vertical;
    ENGINE_ASSERT(false,
                  fmt::format("axis '{}' is read; the axes are \"Horizontal\" and \"Vertical\"", axis));
}

// The larger of two keys for one direction counts, so D and RightArrow together give 1, not 2, and
// D with LeftArrow gives 1 - 1 = 0. InputSystem uses this as the target of the smoothed axes, so a
// change to the key mapping changes both.
float Input::GetAxisRaw(std::string_view axis) {
    if (axis == "Horizontal")
        return std::fmax(Held(KeyCode::D), Held(KeyCode::RightArrow)) -
               std::fmax(Held(KeyCode::A), Held(KeyCode::LeftArrow));
    if (axis == "Vertical")
        return std::fmax(Held(KeyCode::W), Held(KeyCode::UpArrow)) -
               std::fmax(Held(KeyCode::S), Held(KeyCode::DownArrow));
    ENGINE_ASSERT(false,
                  fmt::format("axis '{}' is read; the axes are \"Horizontal\" and \"Vertical\"", axis));
}

bool Input::GetMouseButton(int button) {
    return MouseButton(button).held;
}

bool Input::GetMouseButtonDown(int button) {
    return MouseButton(button).down;
}

bool Input::GetMouseButtonUp(int button) {
    return MouseButton(button).up;
}

Vector2 Input::MousePosition() {
    return InputState::Current().mousePosition;
}

Vector2 Input::MouseScrollDelta() {
    return InputState::Current().scrollDelta;
}

int Input::TouchCount() {
    return static_cast<int>(InputState::Current().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = InputState::Current().touches;
    // A pointer id from the UI may name a finger that has just gone: an empty, cancelled touch, not a crash.
    if (index < 0 || index >= static_cast<int>(touches.size()))
        return Touch{-1, {0.f, 0.f}, {0.f, 0.f}, TouchPhase::Canceled};
    return touches[static_cast<size_t>(index)];
}

}  // namespace engine
