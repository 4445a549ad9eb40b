#pragma once
#include "engine/core/Event.h"

namespace engine {

// The screen the game draws on: the window's drawable area when windowed, a settable stand-in when
// headless (1280 × 720 pixels at 60 Hz, 96 dots per inch, reset for every engine).
class Screen {
  public:
    // Pixels.
    static int Width();
    static int Height();
    // Dots per inch.
    static float Dpi();
    // Hertz; 60 when the display does not say.
    static int RefreshRate();

    // Headless tests set the stand-in screen; the window keeps it in step with its drawable size.
    // Raises OnResize when the size changes.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetRefreshRate(int hertz);

    // The new width and height in pixels.
    static StaticEvent<int, int> OnResize;
};

}  // namespace engine
