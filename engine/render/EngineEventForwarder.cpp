/*
 * Passes window events on to the input system and, for quit, focus and pause, to the current
 * engine. Engine calls are skipped while no engine exists, whereas input is forwarded regardless.
 */
#include "engine/render/internal/EngineEventForwarder.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine {

void EngineEventForwarder::OnKey(KeyCode key, bool pressed) {
    if (pressed) {
        InputSystem::PressKey(key);
    } else {
        InputSystem::ReleaseKey(key);
    }
}

void EngineEventForwarder::OnMouseButton(int button, bool pressed, Vector2 position) {
    // The position goes first, so the pointer is already in place when the button changes.
    InputSystem::SetMousePosition(position);
    InputSystem::SetMouseButton(button, pressed);
}

void EngineEventForwarder::OnMouseMove(Vector2 position) {
    InputSystem::SetMousePosition(position);
}

void EngineEventForwarder::OnMouseWheel(Vector2 delta) {
    InputSystem::AddMouseScroll(delta);
}

void EngineEventForwarder::OnTouch(int fingerId, TouchPhase phase, Vector2 position) {
    switch (phase) {
        case TouchPhase::Began:
            InputSystem::BeginTouch(fingerId, position);
            break;
        case TouchPhase::Moved:
        // A stationary finger is treated as a move to the position it reports.
        case TouchPhase::Stationary:
            InputSystem::MoveTouch(fingerId, position);
            break;
        case TouchPhase::Ended:
            InputSystem::EndTouch(fingerId, position);
            break;
        case TouchPhase::Canceled:
            InputSystem::CancelTouch(fingerId);
            break;
    }
}

void EngineEventForwarder::OnQuit() {
    if (Engine::Exists()) Engine::Current().Quit();
}

void EngineEventForwarder::OnFocus(bool focused) {
    // Key releases may go to another window while this one lacks focus, so held input is let go
    // here, before the engine hears of the change.
    if (!focused) InputSystem::ReleaseAll();
    if (Engine::Exists()) Engine::Current().SendApplicationFocus(focused);
}

void EngineEventForwarder::OnPause(bool paused) {
    if (paused) InputSystem::ReleaseAll();
    if (Engine::Exists()) Engine::Current().SendApplicationPause(paused);
}

}  // namespace engine
