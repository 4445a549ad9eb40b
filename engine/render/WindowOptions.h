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
};

}  // namespace engine
