/*
 * Pushes made-up events into SDL's queue and checks what comes out of the pump. The first test
 * registers a listener that writes each callback down as text, which shows the translation, the
 * filtering and the order together. The second keeps the default forwarder and follows events
 * through an engine frame into the input state and the quit flag. Both rely on the fixture to
 * start SDL's event subsystem and to take the listener away again.
 */
#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/PlatformEventListener.h"
#include "engine/render/SdlEventPump.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/EventRecorder.h"

using engine::KeyCode;
using engine::SdlEventPump;
using engine::Vector2;

namespace {

// Turns each callback into one line of text, so a test can compare a whole sequence, order
// included, in a single check. It holds only a reference, so the EventRecorder has to outlive it.
class Recorder : public engine::PlatformEventListener {
  public:
    explicit Recorder(EventRecorder& events) : events_(events) {}
    void OnKey(KeyCode key, bool pressed) override {
        events_.Record(fmt::format("key {} {}", engine::KeyCodeName(key), pressed ? "down" : "up"));
    }
    void OnMouseButton(int button, bool pressed, Vector2 p) override {
        events_.Record(fmt::format("mouse {} {} at {},{}", button, pressed ? "down" : "up", p.x, p.y));
    }
    void OnTouch(int finger, engine::TouchPhase phase, Vector2 p) override {
        events_.Record(fmt::format("finger {} phase {} at {},{}", finger, static_cast<int>(phase), p.x, p.y));
    }
    void OnQuit() override { events_.Record("quit"); }

  private:
    EventRecorder& events_;
};

// SDL's event queue without a window, as a headless test can have it.
class SdlEventPumpTest : public RenderFixture {
  protected:
    SdlEventPumpTest() { SDL_InitSubSystem(SDL_INIT_EVENTS); }
    ~SdlEventPumpTest() override {
        // A test's listener lives on that test's stack and is already gone when this destructor
        // runs, so the pump must not keep pointing to it.
        SdlEventPump::SetListener(nullptr);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }

    static void PushKey(SDL_Keycode key, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        SDL_PushEvent(&e);
    }
    static void PushButton(Uint32 which, int x, int y, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    // Finger positions are fractions of the window from 0 to 1, measured from the top left, unlike
    // the pixel positions of PushButton.
    static void PushFinger(Uint32 type, SDL_TouchID touch, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
};

TEST_F(SdlEventPumpTest, EventsArriveTranslatedAndOnceEach) {
    EventRecorder events;
    Recorder recorder(events);
    SdlEventPump::SetListener(&recorder);
    PushKey(SDLK_p, true);
    PushKey(SDLK_p, true, true);  // the key repeating while held
    PushKey(SDLK_1, false);
    PushKey(SDLK_F13, true);  // a key the game does not read
    PushButton(0, 10, 0, true);
    PushButton(SDL_TOUCH_MOUSEID, 10, 0, true);  // made up by SDL from a touch
    PushFinger(SDL_FINGERDOWN, 3, 90001, 0.25f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 3, 90002, 0.5f, 1.f);
    PushFinger(SDL_FINGERUP, 3, 90001, 0.25f, 0.25f);
    PushFinger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 1, 0.f, 0.f);  // made up by SDL from the mouse
    PushFinger(SDL_FINGERDOWN, 3, 90003, 0.f, 0.f);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // Of the twelve events queued, four are dropped: the key repeat, the unread key, the mouse
    // event made from a touch and the touch made from the mouse. The other eight arrive in the
    // order they were pushed.
    SdlEventPump::Pump();

    // Screen pixels from the bottom left on the 1280 × 720 screen; fingers get the lowest free number.
    EXPECT_EQ(events.Events(), (std::vector<std::string>{
                                   "key P down",
                                   "key 1 up",
                                   "mouse 0 down at 10,719",
                                   "finger 0 phase 0 at 320,540",
                                   "finger 1 phase 0 at 640,0",
                                   "finger 0 phase 3 at 320,540",
                                   "finger 0 phase 0 at 0,720",
                                   "quit",
                               }));
}

TEST_F(SdlEventPumpTest, TheDefaultForwarderFeedsInputAndQuitsTheEngine) {
    engine::InputSystem::Install(engine);
    SdlEventPump::Install(engine);
    EXPECT_TRUE(engine::InputSystem::MouseActsAsTouch());
    bool spaceDown = false, mouseDown = false;
    // Reads the presses from inside the frame, which shows that events pumped during a Tick
    // already reach a later phase of that same Tick.
    engine.AddHook(engine::FramePhase::Tweens, [&] {
        spaceDown = engine::Input::GetKeyDown(KeyCode::Space);
        mouseDown = engine::Input::GetMouseButtonDown(0);
    });
    PushKey(SDLK_SPACE, true);
    PushButton(0, 100, 100, true);
    engine.Tick();
    EXPECT_TRUE(spaceDown) << "seen in the frame that pumped it";
    EXPECT_TRUE(mouseDown);
    // The flip from the top left to the bottom left gives 720 - 1 - 100 = 619.
    EXPECT_EQ(engine::Input::MousePosition(), Vector2(100.f, 619.f));
    ASSERT_EQ(engine::Input::TouchCount(), 1) << "the mouse acts as a finger";
    EXPECT_EQ(engine::Input::GetTouch(0).fingerId, engine::InputSystem::kMouseFingerId);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The quit event only raises a flag: this Tick returns as usual, and the flag is read
    // afterwards.
    engine.Tick();
    EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace
