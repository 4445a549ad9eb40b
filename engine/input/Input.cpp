#include "engine/input/Input.h"

#include <cassert>
#include <cmath>

#include "engine/input/internal/InputState.h"

namespace engine {

namespace {

const InputState::Button* KeyButton(KeyCode key) {
    const int index = static_cast<int>(key);
    if (index <= 0 || index >= kKeyCodeCount) return nullptr;
    return &InputState::Current().keys[static_cast<size_t>(index)];
}

const InputState::Button* MouseButton(int button) {
    assert(button >= 0 && button < InputState::kMouseButtonCount && "mouse buttons are 0, 1 and 2");
    if (button < 0 || button >= InputState::kMouseButtonCount) return nullptr;
    return &InputState::Current().mouse[static_cast<size_t>(button)];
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
    assert(false && "the axes are \"Horizontal\" and \"Vertical\"");
    return 0.f;
}

float Input::GetAxisRaw(std::string_view axis) {
    if (axis == "Horizontal")
        return std::fmax(Held(KeyCode::D), Held(KeyCode::RightArrow)) -
               std::fmax(Held(KeyCode::A), Held(KeyCode::LeftArrow));
    if (axis == "Vertical")
        return std::fmax(Held(KeyCode::W), Held(KeyCode::UpArrow)) -
               std::fmax(Held(KeyCode::S), Held(KeyCode::DownArrow));
    assert(false && "the axes are \"Horizontal\" and \"Vertical\"");
    return 0.f;
}

bool Input::GetMouseButton(int button) {
    const InputState::Button* b = MouseButton(button);
    return b && b->held;
}

bool Input::GetMouseButtonDown(int button) {
    const InputState::Button* b = MouseButton(button);
    return b && b->down;
}

bool Input::GetMouseButtonUp(int button) {
    const InputState::Button* b = MouseButton(button);
    return b && b->up;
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
