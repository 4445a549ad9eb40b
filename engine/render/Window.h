#pragma once
#include "engine/render/WindowOptions.h"

namespace engine {

// The one game window: an SDL2 window with an OpenGL 3.3 core context (or OpenGL ES 3.0). Never opened in
// headless runs.
// Outlives engine instances: open it before the engine, close it after the engine has shut down.
class Window {
  public:
    // Opens the window and its context and sets the Screen to its drawable size and display. False, with
    // the reason logged, when there is no display or no GL 3.3 (ES 3.0).
    static bool Create(const WindowOptions& options = {});
    static void Destroy();
    static bool IsOpen();

    // Shows the frame just drawn, then holds the loop to Time::TargetFrameRate() when vsync does not
    // already (no target, or vsync at that rate, waits for nothing more). Returns the real seconds since
    // the previous Swap (1 / refresh rate the first time): the next Engine::Tick(realSeconds).
    static double Swap();

    // Reads the window's drawable size into the Screen (the event pump calls it on resizes).
    static void SyncScreen();
    static bool VsyncEnabled();
    // The context is OpenGL ES.
    static bool IsEs();
    // The fraction of the window's size the world is drawn at (WindowOptions::renderScale); 1 when closed.
    static float RenderScale();
    static void SetRenderScale(float scale);
};

}  // namespace engine
