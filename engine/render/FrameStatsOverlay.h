#pragma once
#include <string>

namespace engine {

class Engine;

// The frame-time overlay: F3 shows or hides, over everything else in the top left corner, the frames a
// second, the frame time (and the part of it spent working), draw calls and triangles. The figures are
// averages over half a second of real time, so they can be read. Hidden at the start of every engine.
class FrameStatsOverlay {
  public:
    static constexpr int kOrder =
        900;  // Render, after the UI (UiSystem::kDrawOrder), before the overlay pass
    static constexpr double kAveragedSeconds = 0.5;

    static void Install(Engine& engine);

    static bool Shown();
    static void SetShown(bool shown);
    // The text the overlay shows now (empty until the first half second is over).
    static const std::string& Text();
};

}  // namespace engine
