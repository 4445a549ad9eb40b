/*
 * Answers questions about the fingers on the screen by reading the engine's touch list at each
 * call, with no state of its own. The list is walked by index, while the finger lookup and the UI
 * test go by the touch's fingerId, which need not equal the index.
 */
#include "extension/GestureExtension.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace VornExtension {

engine::Touch GestureExtension::GetTouchByFingerID(int id) {
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.fingerId == id) return touch;
    }
    return engine::Touch{};
}

engine::Vector3 GestureExtension::TouchPosition() {
    if (engine::Input::TouchCount() == 0) return engine::Vectors::Zero;
    const engine::Vector2 position = engine::Input::GetTouch(0).position;
    return {position.x, position.y, 0.f};
}

bool GestureExtension::IsPointerOverUI() {
    const engine::EventSystem& events = engine::EventSystem::Current();
    // One finger over the UI is enough, even while others touch the game area.
    for (int i = 0; i < engine::Input::TouchCount(); ++i)
        if (events.IsPointerOverUI(engine::Input::GetTouch(i).fingerId)) return true;
    return false;
}

}  // namespace VornExtension
