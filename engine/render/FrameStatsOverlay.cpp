/*
 * Sums frame figures in a render hook and, once enough time has passed, turns them into averaged
 * text drawn on a dark panel. Install adds the hook, and all calls share one state, so the
 * visibility set from outside and the F3 key act on the same flag.
 */
#include "engine/render/FrameStatsOverlay.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Fonts.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Screen.h"
#include "engine/render/UiDrawList.h"

namespace engine {

namespace {
constexpr int kFontSize = 18;
constexpr float kMargin = 8.f;

struct OverlayState {
    const Engine* installedIn = nullptr;
    bool shown = false;
    // Sums since the text was last made.
    int frames = 0;
    double seconds = 0.0;
    double busySeconds = 0.0;
    long long drawCalls = 0;
    long long triangles = 0;
    std::string text;
};

OverlayState& State() {
    static Static<OverlayState> state;
    return *state;
}

void Step() {
    OverlayState& state = State();
    // The key is read before the early return, so it also works while hidden. Hiding pauses the
    // sums without clearing them, and the old text reappears when shown again.
    if (Input::GetKeyDown(KeyCode::F3)) state.shown = !state.shown;
    if (!state.shown) return;
    // The last frame shown, as the window timed it; headless, the frame's real time stands in.
    const RenderStats& last = RenderStats::LastFrame();
    const double seconds = last.frameSeconds > 0.0 ? last.frameSeconds : Time::UnscaledDeltaTime();
    ++state.frames;
    state.seconds += seconds;
    // Without a window timing there is no busy share to read, so the whole frame counts as busy.
    state.busySeconds += last.frameSeconds > 0.0 ? last.busySeconds : seconds;
    state.drawCalls += last.drawCalls;
    state.triangles += last.triangles;
    // Dividing the sums weights the rate by time: 30 frames in 0.5 seconds give 60 fps and 16.7
    // ms.
    if (state.seconds >= FrameStatsOverlay::kAveragedSeconds) {
        const double n = state.frames;
        state.text =
            fmt::format("{:.0f} fps  {:.1f} ms (busy {:.1f} ms)\n{:.0f} draw calls  {:.0f} triangles",
                        n / state.seconds, state.seconds / n * 1000.0, state.busySeconds / n * 1000.0,
                        static_cast<double>(state.drawCalls) / n, static_cast<double>(state.triangles) / n);
        state.frames = 0;
        state.seconds = state.busySeconds = 0.0;
        state.drawCalls = state.triangles = 0;
    }
    if (state.text.empty()) return;
    const Vector2 size = Fonts::MeasureText(state.text, kFontSize);
    // Screen y grows upwards, so the panel is placed by its lower edge. At height 1080 with 44
    // pixel text that is 1080 - 24 - 44 = 1012; the panel is 60 high and ends at 1072, one margin
    // below the top.
    const ScreenRect panel{kMargin, static_cast<float>(Screen::Height()) - kMargin * 3.f - size.y,
                           size.x + kMargin * 2.f, size.y + kMargin * 2.f};
    UiDrawList& list = UiDrawList::Current();
    list.AddQuad(panel, {0.f, 0.f, 0.f, 0.6f});
    list.AddText(state.text, kFontSize, {1.f, 1.f, 1.f, 1.f},
                 {panel.x + kMargin, panel.y + kMargin, size.x, size.y}, TextAnchor::UpperLeft, false);
}
}  // namespace

void FrameStatsOverlay::Install(Engine& engine) {
    OverlayState& state = State();
    // A second call for the same engine must not add the hook again, or each F3 press would toggle
    // twice and frames would be counted double.
    if (state.installedIn == &engine) return;
    state.installedIn = &engine;
    InputSystem::Install(engine);
    engine.AddHook(FramePhase::Render, Step, kOrder);
}

bool FrameStatsOverlay::Shown() {
    return State().shown;
}

void FrameStatsOverlay::SetShown(bool shown) {
    State().shown = shown;
}

const std::string& FrameStatsOverlay::Text() {
    return State().text;
}

}  // namespace engine
