#pragma once
#include <filesystem>
#include <vector>

namespace engine {

class Engine;

// Hooks the renderer into the engine's frame. In every run: the UI draw list is emptied at the start of
// the frame, billboards turn to the camera in the Render phase (kPrepareOrder), and F3 shows the
// frame-time overlay (FrameStatsOverlay). With a window open (Window::Create before Install): the scene is
// drawn at kSceneOrder (opaque surfaces front to back, the sky where they leave it, then transparent ones
// back to front, at the window's render scale) and the UI draw list over it at kOverlayOrder, followed by
// any screenshot due. Window::Swap() then shows the frame.
class RenderSystem {
  public:
    static constexpr int kClearOrder = -1000;  // PlatformEvents: the UI draw list is emptied
    static constexpr int kPrepareOrder = -1000;
    static constexpr int kSceneOrder = 0;
    static constexpr int kOverlayOrder = 1000;

    static void Install(Engine& engine);

    // Writes a PNG of what frame `frame` (Time::FrameCount() during it, from 0) drew, after its UI. Each
    // request is kept, so one run can take several pictures. Windowed runs only; a headless run warns that
    // no picture is taken.
    static void RequestScreenshot(const std::filesystem::path& file, long long frame);
    // The files of requested screenshots whose frame has not been drawn yet, in the order asked.
    static std::vector<std::filesystem::path> PendingScreenshots();
    static bool ScreenshotPending();
};

}  // namespace engine
