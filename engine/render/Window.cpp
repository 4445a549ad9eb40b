/*
 * Owns the game's single window, its GL context and the render device, and paces the frame loop.
 * Create builds them in order of dependence, and Destroy takes them down in reverse, also after a
 * Create that failed halfway. SyncScreen copies the window's size and its display's refresh rate
 * and DPI to Screen. Swap shows a frame, waits if a frame rate target asks for it, and returns the
 * time since the previous swap.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Screen.h"
#include "engine/render/internal/GlApi.h"
#include "engine/render/internal/RenderDevice.h"

namespace engine {

namespace {
using Clock = std::chrono::steady_clock;

// The default values mean "closed": Destroy returns to them. vsync records what SDL accepted, not
// what was asked for, and lastSwap means nothing until hasLastSwap is set.
struct WindowState {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<RenderDevice> device;
    bool sdlStarted = false;
    bool vsync = false;
    bool es = false;
    float renderScale = 1.f;
    bool hasLastSwap = false;
    Clock::time_point lastSwap;
};

WindowState state;

// Takes the message as its own string, since the cleanup calls SDL again and could change SDL's
// error text. Always returns false, so Create can return it directly.
bool Fail(const std::string& what) {
    Log::Error(
        fmt::format("Cannot open the game window: {}. Run with --headless, or check the display "
                    "(DISPLAY, or run under xvfb-run)",
                    what));
    Window::Destroy();
    return false;
}
}  // namespace

bool Window::Create(const WindowOptions& options) {
    if (state.window) return true;
    // The executable handles SIGINT and SIGTERM itself (to stop cleanly and write its state file).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail(SDL_GetError());
    // Set only after success, so that Destroy does not shut down a subsystem that never started.
    state.sdlStarted = true;
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, options.gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        options.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    state.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, flags);
    if (!state.window) return Fail(SDL_GetError());
    state.context = SDL_GL_CreateContext(state.window);
    if (!state.context)
        return Fail(fmt::format("no {} context ({})", options.gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core",
                                SDL_GetError()));
    state.es = options.gles;
    SetRenderScale(options.renderScale);
    const char* missing = "";
    // Needs the context created above, which SDL has also made current. The device comes after it
    // because it draws through these functions.
    if (!gl.Load(&missing)) return Fail(fmt::format("the GL driver lacks {}", missing));
    std::string error;
    state.device = RenderDevice::Create(state.es, error);
    if (!state.device) return Fail(error);
    RenderDevice::SetCurrent(state.device.get());
    // If the driver refuses vsync this stays false, and Swap paces the loop by sleeping instead.
    state.vsync = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    state.hasLastSwap = false;
    // Before the log line, which prints the size that Screen holds.
    SyncScreen();
    Log::Info(fmt::format("Window {}×{} open, world drawn at {:g} of it: {} ({})", Screen::Width(),
                          Screen::Height(), state.renderScale,
                          reinterpret_cast<const char*>(gl.GetString(GL_RENDERER)),
                          reinterpret_cast<const char*>(gl.GetString(GL_VERSION))));
    return true;
}

// The device goes first, while the context its GL objects belong to still exists, and it is unset
// as current so nobody can reach it afterwards. Each step checks its own handle, so a second call
// finds nothing to do.
void Window::Destroy() {
    if (state.device) {
        RenderDevice::SetCurrent(nullptr);
        state.device.reset();
    }
    if (state.context) SDL_GL_DeleteContext(state.context);
    if (state.window) SDL_DestroyWindow(state.window);
    // Copied out because the next line resets it.
    const bool sdlStarted = state.sdlStarted;
    state = WindowState{};
    if (sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::IsOpen() {
    return state.window != nullptr;
}

bool Window::VsyncEnabled() {
    return state.vsync;
}

bool Window::IsEs() {
    return state.es;
}

float Window::RenderScale() {
    return state.window ? state.renderScale : 1.f;
}

// Zero, negative and NaN all fail the comparison and mean full size; 2 is cut to 1.
void Window::SetRenderScale(float scale) {
    state.renderScale = scale > 0.f ? std::clamp(scale, WindowOptions::kMinRenderScale, 1.f) : 1.f;
}

void Window::SyncScreen() {
    if (!state.window) return;
    int width = 0, height = 0;
    // Asks for pixels, not window units: on a high-DPI display the two differ.
    SDL_GL_GetDrawableSize(state.window, &width, &height);
    Screen::SetSize(width, height);
    const int display = SDL_GetWindowDisplayIndex(state.window);
    SDL_DisplayMode mode;
    // When a display query fails, Screen keeps the value it had.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0)
        Screen::SetRefreshRate(mode.refresh_rate);
    float dpi = 0.f;
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0) Screen::SetDpi(dpi);
}

double Window::Swap() {
    // Without a window there is nothing to wait for, so one nominal frame is reported at once.
    if (!state.window) return 1.0 / Screen::RefreshRate();
    // The UI's pass normally shows the world; without one the world must still reach the window.
    if (RenderDevice* device = RenderDevice::Current()) device->PresentWorld();
    SDL_GL_SwapWindow(state.window);
    const Clock::time_point shown = Clock::now();
    const int target = Time::TargetFrameRate();
    // Vsync already holds the loop to the refresh rate; a lower target waits on top of it.
    const bool paced = target > 0 && (!state.vsync || target < Screen::RefreshRate());
    if (paced && state.hasLastSwap) {
        const auto frame =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / target));
        // For a frame that is already late this time has passed, and the call returns at once.
        std::this_thread::sleep_until(state.lastSwap + frame);
    }
    const Clock::time_point now = Clock::now();
    const double seconds = state.hasLastSwap ? std::chrono::duration<double>(now - state.lastSwap).count()
                                             : 1.0 / Screen::RefreshRate();
    // Leaves out the sleep: a swap done 8 ms after the last, with a target of 50, gives busy 0.008
    // and seconds about 0.020. Time spent blocked inside the swap itself still counts as busy.
    const double busy =
        state.hasLastSwap ? std::chrono::duration<double>(shown - state.lastSwap).count() : seconds;
    RenderStats::EndFrame(seconds, busy);
    // Taken after the sleep, so a late frame shifts the schedule and later frames do not rush to
    // catch up.
    state.lastSwap = now;
    state.hasLastSwap = true;
    return seconds;
}

}  // namespace engine
