#pragma once
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// Receives the platform's window and input events, already translated to the engine's terms: keys as
// KeyCode, positions in screen pixels from the bottom left (as Screen and Input use them). Every method does
// nothing by default.
class PlatformEventListener {
  public:
    virtual ~PlatformEventListener() = default;

    virtual void OnKey(KeyCode /*key*/, bool /*pressed*/) {}
    // button: 0 left, 1 right, 2 middle.
    virtual void OnMouseButton(int /*button*/, bool /*pressed*/, Vector2 /*position*/) {}
    virtual void OnMouseMove(Vector2 /*position*/) {}
    // Wheel steps; y up/away from the user.
    virtual void OnMouseWheel(Vector2 /*delta*/) {}
    // Finger ids are small numbers, the lowest free one given to each new finger.
    virtual void OnTouch(int /*fingerId*/, TouchPhase /*phase*/, Vector2 /*position*/) {}
    // The window was closed.
    virtual void OnQuit() {}
    virtual void OnFocus(bool /*focused*/) {}
    // The application went to the background (true) or came back (false).
    virtual void OnPause(bool /*paused*/) {}
    // The drawable size changed; the Screen already has it.
    virtual void OnResize(int /*width*/, int /*height*/) {}
};

}  // namespace engine
