#pragma once

namespace engine {

class Engine;

// Hooks the UI into the engine's frame: scripted gestures are fed to the input just before it is read,
// the event system turns this frame's touches and mouse into pointer events right after (PlatformEvents),
// and while the game window is open the canvases are drawn into the UI draw list in the Render phase.
// Installs the input too. Installing twice into the same engine does nothing.
class UiSystem {
  public:
    static constexpr int kGestureOrder = -10;  // PlatformEvents, before the input applies its events
    static constexpr int kEventOrder = 10;     // PlatformEvents, after the input applied its events
    static constexpr int kDrawOrder = 500;     // Render, between the scene and the overlay pass

    static void Install(Engine& engine);
    // Installed into the running engine.
    static bool IsInstalled();
    // Adds every visible canvas to the UI draw list (the Render hook does it each frame a window is open;
    // tests call it headless).
    static void Draw();
};

}  // namespace engine
