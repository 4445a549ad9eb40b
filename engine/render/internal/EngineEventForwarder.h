#pragma once
#include "engine/render/PlatformEventListener.h"

namespace engine {

// What platform events do in the game: input goes to InputSystem (the mouse acting as one finger on a
// desk-top, as InputSystem arranges), closing the window quits the engine, focus and background changes
// reach every component, and losing focus lets go of every key and finger.
class EngineEventForwarder : public PlatformEventListener {
  public:
    void OnKey(KeyCode key, bool pressed) override;
    void OnMouseButton(int button, bool pressed, Vector2 position) override;
    void OnMouseMove(Vector2 position) override;
    void OnMouseWheel(Vector2 delta) override;
    void OnTouch(int fingerId, TouchPhase phase, Vector2 position) override;
    void OnQuit() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
};

}  // namespace engine
