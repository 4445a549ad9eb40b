/*
 * Drains SDL's event queue from a platform-events hook and turns the events the game cares about
 * into calls on one PlatformEventListener. Install registers the hook; Pump polls until the queue
 * is empty and passes each event to Handle. Handle drops key repeats and synthesised duplicates,
 * converts positions to pixels from the bottom left, and maps SDL's keys, buttons and finger ids
 * to the engine's. The chosen listener and the table of held fingers share one PumpState.
 */
#include "engine/render/SdlEventPump.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/render/internal/EngineEventForwarder.h"

namespace engine {

namespace {
struct PumpState {
    // Null selects the built-in forwarder in Listener(). The pump never deletes this object, so it
    // must outlive its use here.
    PlatformEventListener* listener = nullptr;
    // SDL's finger ids are large and arbitrary; the game sees small ones.
    std::vector<std::pair<SDL_FingerID, int>> fingers;
};

PumpState& State() {
    static Static<PumpState> state;
    return *state;
}

PlatformEventListener& Listener() {
    static EngineEventForwarder forwarder;
    PumpState& state = State();
    return state.listener ? *state.listener : forwarder;
}

// Window coordinates (points from the top left) to screen pixels from the bottom left.
Vector2 ToScreen(Uint32 windowId, int x, int y) {
    // With an unknown window or an empty size the scale stays 1, which treats points as pixels and
    // avoids a division by zero.
    float scaleX = 1.f, scaleY = 1.f;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (w > 0 && h > 0) {
            // On a high-density display the two sizes differ: 2560 pixels across a 1280-point
            // window give a scale of 2, so x = 100 lands on pixel 200.
            scaleX = static_cast<float>(Screen::Width()) / w;
            scaleY = static_cast<float>(Screen::Height()) / h;
        }
    }
    // The top row of pixels is row Height() − 1.
    return {static_cast<float>(x) * scaleX,
            static_cast<float>(Screen::Height() - 1) - static_cast<float>(y) * scaleY};
}

// SDL reports touches as fractions of the window from the top left, so no window size is needed:
// on a 1280 × 720 screen (0.25, 0.25) becomes (320, 540).
Vector2 TouchToScreen(float x, float y) {
    return {x * static_cast<float>(Screen::Width()), (1.f - y) * static_cast<float>(Screen::Height())};
}

int MouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            // Handle drops the event on -1, so extra side buttons never reach the listener.
            return -1;
    }
}

// Only a touch that begins may add an entry. A motion or lift whose start was not recorded gets
// -1, and HandleTouch ignores it.
int FingerFor(SDL_FingerID id, bool begin) {
    PumpState& state = State();
    for (const auto& [sdl, ours] : state.fingers)
        if (sdl == id) return ours;
    if (!begin) return -1;
    // The mouse holds finger 0 when it acts as one.
    int ours = InputSystem::MouseActsAsTouch() ? InputSystem::kMouseFingerId + 1 : 0;
    // Takes the lowest free id, so numbers are reused after a finger lifts: counting from 0 with 0
    // and 2 held, the next finger gets 1.
    while (std::any_of(state.fingers.begin(), state.fingers.end(),
                       [&](const auto& f) { return f.second == ours; }))
        ++ours;
    state.fingers.emplace_back(id, ours);
    return ours;
}

void ReleaseFinger(SDL_FingerID id) {
    std::erase_if(State().fingers, [&](const auto& f) { return f.first == id; });
}

void HandleTouch(const SDL_TouchFingerEvent& touch, TouchPhase phase) {
    // SDL can synthesise touches from the mouse. The mouse already arrives through its own events,
    // so these would report it twice.
    if (touch.touchId == SDL_MOUSE_TOUCHID) return;
    const int finger = FingerFor(touch.fingerId, phase == TouchPhase::Began);
    if (finger < 0) return;
    Listener().OnTouch(finger, phase, TouchToScreen(touch.x, touch.y));
    // Without this the entry would stay in the table and its number could not go to a later
    // finger.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) ReleaseFinger(touch.fingerId);
}

void HandleWindowEvent(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Screen is synced first so that the listener is given the new size, not the previous
            // one.
            Window::SyncScreen();
            Listener().OnResize(Screen::Width(), Screen::Height());
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Listener().OnFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Listener().OnFocus(false);
            break;
        default:
            break;
    }
}

void Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Listener().OnQuit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            Listener().OnPause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Listener().OnPause(false);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Held keys repeat; the game sees one press and one release.
            if (event.key.repeat) break;
            // Keys with no KeyCode counterpart yield nullopt and are dropped.
            if (const auto key = SdlEventPump::TranslateKey(event.key.keysym.sym))
                Listener().OnKey(*key, event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION:
            // The reverse of the check in HandleTouch: SDL also synthesises mouse events from
            // touches, which the finger events already deliver.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            Listener().OnMouseMove(ToScreen(event.motion.windowID, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const int button = MouseButton(event.button.button);
            if (button < 0) break;
            Listener().OnMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN,
                                     ToScreen(event.button.windowID, event.button.x, event.button.y));
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports both axes with the opposite sign; multiplying by -1 restores
            // the usual direction.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            Listener().OnMouseWheel(Vector2(event.wheel.preciseX, event.wheel.preciseY) * flip);
            break;
        }
        case SDL_FINGERDOWN:
            HandleTouch(event.tfinger, TouchPhase::Began);
            break;
        case SDL_FINGERMOTION:
            HandleTouch(event.tfinger, TouchPhase::Moved);
            break;
        case SDL_FINGERUP:
            HandleTouch(event.tfinger, TouchPhase::Ended);
            break;
        default:
            break;
    }
}
}  // namespace

void SdlEventPump::Install(Engine& engine) {
#if !defined(__ANDROID__)
    InputSystem::SetMouseActsAsTouch(true);
#endif
    engine.AddHook(
        FramePhase::PlatformEvents, [] { Pump(); }, kPumpOrder);
}

void SdlEventPump::Pump() {
    // Lets the hook run harmlessly in an engine where SDL's event subsystem was never started.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
}

void SdlEventPump::SetListener(PlatformEventListener* listener) {
    State().listener = listener;
}

std::optional<KeyCode> SdlEventPump::TranslateKey(int sdlKeycode) {
    // SDL's codes are consecutive within letters, digits and F1 to F12, so an offset is enough:
    // SDLK_c is SDLK_a + 2 and gives KeyCode::A + 2. KeyCode must keep each of these three runs
    // contiguous and in the same order.
    if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sdlKeycode - SDLK_a));
    if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sdlKeycode - SDLK_0));
    if (sdlKeycode >= SDLK_F1 && sdlKeycode <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sdlKeycode - SDLK_F1));
    switch (sdlKeycode) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // Android's back button
            return KeyCode::Escape;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return std::nullopt;
    }
}

}  // namespace engine
