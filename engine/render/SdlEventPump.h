#pragma once
#include <optional>

#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Engine;
class PlatformEventListener;

// Drains SDL's event queue once per frame and hands each event, translated, to a PlatformEventListener
// (by default an EngineEventForwarder, which feeds InputSystem). Mouse events SDL makes up from touches,
// and touches it makes up from the mouse, are dropped: each physical action arrives once.
class SdlEventPump {
  public:
    // Before InputSystem applies the frame's events, so what arrives now shows in this very frame.
    static constexpr int kPumpOrder = InputSystem::kApplyOrder - 1;

    // Pumps at FramePhase::PlatformEvents (call after InputSystem::Install). On a desk-top the left mouse
    // button then also acts as one finger.
    static void Install(Engine& engine);
    // Handles every queued event now; does nothing before SDL's event system is up (headless runs).
    static void Pump();
    // Null restores the default forwarder. The listener must outlive its use.
    static void SetListener(PlatformEventListener* listener);

    // The engine key for an SDL key code; empty for keys the game does not read.
    static std::optional<KeyCode> TranslateKey(int sdlKeycode);
};

}  // namespace engine
