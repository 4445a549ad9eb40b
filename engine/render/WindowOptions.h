#pragma once
#include <string>

namespace engine {

// How the game window opens.
struct WindowOptions {
    std::string title = "Roomrun";
    int width = 1280;  // pixels
    int height = 720;
    bool vsync = true;
    bool resizable = true;
    // Not shown on the desktop (tests and benchmarks still draw into it).
    bool hidden = false;
    // An OpenGL ES 3.0 context, as on phones, instead of desktop OpenGL 3.3 core.
    bool gles = false;
    // The world is drawn at this fraction of the window's pixels in each direction and scaled up to it;
    // the UI is drawn at full resolution. 0.25 to 1.
    float renderScale = kDefaultRenderScale;

    // Holds 60 frames a second in the densest rooms with software GL on two cores; the UI stays sharp.
    static constexpr float kDefaultRenderScale = 0.5f;
    static constexpr float kMinRenderScale = 0.25f;
};

}  // namespace engine
