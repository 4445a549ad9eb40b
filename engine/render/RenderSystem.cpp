/*
 * Ties drawing to the engine's frame through hooks that Install adds once per engine. The hooks
 * share one state object, which owns the scene and overlay renderers and the queue of screenshots.
 * Requests enter that queue from RequestScreenshot and leave it in DrawOverlay, on the frame they
 * name.
 */
#include "engine/render/RenderSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/render/Billboard.h"
#include "engine/render/FrameStatsOverlay.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/Window.h"
#include "engine/render/internal/OverlayRenderer.h"
#include "engine/render/internal/RenderDevice.h"
#include "engine/render/internal/SceneRenderer.h"
#include "engine/render/internal/Screenshot.h"

namespace engine {

namespace {
struct SystemState {
    // Compared by address only, to recognise a repeated Install.
    const Engine* installedIn = nullptr;
    std::unique_ptr<SceneRenderer> scene;
    std::unique_ptr<OverlayRenderer> overlay;
    // Taken in frame order; a run may ask for several (--screenshot and the input script's).
    std::vector<std::pair<long long, std::filesystem::path>> screenshots;
};

SystemState& State() {
    static Static<SystemState> state;
    return *state;
}

void DrawScene() {
    RenderDevice* device = RenderDevice::Current();
    // The device is looked up again on each frame; without one the frame is skipped.
    if (!device) return;
    State().scene->Draw(*device);
}

void DrawOverlay() {
    RenderDevice* device = RenderDevice::Current();
    if (!device) return;
    SystemState& state = State();
    state.overlay->Draw(*device, UiDrawList::Current());
    // Runs after the overlay has drawn, so the picture includes the UI. The frame must match
    // exactly, and a request is dropped once written.
    std::erase_if(state.screenshots, [device](const std::pair<long long, std::filesystem::path>& shot) {
        if (shot.first != Time::FrameCount()) return false;
        WriteScreenshot(*device, shot.second);
        return true;
    });
}
}  // namespace

void RenderSystem::Install(Engine& engine) {
    SystemState& state = State();
    // A second call would add the hooks again and draw each frame twice.
    if (state.installedIn == &engine) return;
    state.installedIn = &engine;
    // Made now rather than on first use, so headless and windowed runs number their objects alike.
    RenderSettings::Defaults();
    engine.AddHook(
        FramePhase::PlatformEvents, [] { UiDrawList::Current().Clear(); }, kClearOrder);
    engine.AddHook(
        FramePhase::Render, [] { Billboard::FaceMainCamera(); }, kPrepareOrder);
    FrameStatsOverlay::Install(engine);
    // A headless run stops here: the hooks above are in place, but there are no renderers and no
    // draw hooks.
    if (!Window::IsOpen()) return;
    Window::SyncScreen();
    Time::Internal().screenRefreshRate = Screen::RefreshRate();
    // Both renderers must exist before their hooks run, since DrawScene and DrawOverlay use them
    // without a null check.
    state.scene = std::make_unique<SceneRenderer>();
    state.overlay = std::make_unique<OverlayRenderer>();
    engine.AddHook(FramePhase::Render, DrawScene, kSceneOrder);
    engine.AddHook(FramePhase::Render, DrawOverlay, kOverlayOrder);
}

void RenderSystem::RequestScreenshot(const std::filesystem::path& file, long long frame) {
    if (!Window::IsOpen()) {
        Log::Warning(
            fmt::format("Screenshots need a window; '{}' is not taken in a headless run", file.string()));
        return;
    }
    State().screenshots.emplace_back(frame, file);
}

std::vector<std::filesystem::path> RenderSystem::PendingScreenshots() {
    std::vector<std::filesystem::path> files;
    // The current frame still counts as pending; requests for frames already past are left out,
    // though they stay in the queue.
    for (const auto& shot : State().screenshots)
        if (shot.first >= Time::FrameCount()) files.push_back(shot.second);
    return files;
}

bool RenderSystem::ScreenshotPending() {
    return !PendingScreenshots().empty();
}

}  // namespace engine
