/*
 * Queues raw key, mouse and touch events on InputSystem and checks what a game reads back through
 * Input. Events wait for the next Tick(), so a test queues them, runs a frame and compares. Flags
 * such as GetKeyDown are gone again when the tick returns, so a hook copies them in the middle of
 * the frame and Frame() hands that copy out. Both classes are used through static calls, so state
 * could outlive an engine; installing on a new one has to clear it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

using engine::Engine;
using engine::FramePhase;
using engine::Input;
using engine::InputSystem;
using engine::KeyCode;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// An engine with input installed; Frame() runs one frame and returns what the game saw in its middle.
class InputTest : public ::testing::Test {
  protected:
    InputTest() {
        InputSystem::Install(engine);
        // The one-frame flags can only be read from inside the frame. Capturing this is valid
        // because the engine is a member of the same fixture.
        engine.AddHook(FramePhase::Tweens, [this] { seen = Snapshot(); });
    }

    struct Seen {
        bool held, down, up;
        std::vector<Touch> touches;
    };

    Seen Snapshot() const {
        Seen s{Input::GetKey(watched), Input::GetKeyDown(watched), Input::GetKeyUp(watched), {}};
        for (int i = 0; i < Input::TouchCount(); ++i)
            s.touches.push_back(Input::GetTouch(i));
        return s;
    }

    Seen Frame() {
        engine.Tick();
        return seen;
    }

    Engine engine;
    KeyCode watched = KeyCode::P;
    Seen seen{};
};

TEST_F(InputTest, KeyIsDownInOneFrameHeldUntilReleasedAndUpInOneFrame) {
    struct Step {
        const char* inject;  // "press", "release", "tap" (press and release between two frames) or ""
        bool held, down, up;
    };
    // Rows are consecutive frames and build on each other. In the tap row both events land in one
    // frame: the key ends up released, yet down and up are both reported, so the tap isn't lost.
    // The second press in a row finds the key already held and gives no new down.
    const std::vector<Step> steps{
        {"press", true, true, false}, {"", true, false, false},      {"release", false, false, true},
        {"", false, false, false},    {"tap", false, true, true},    {"", false, false, false},
        {"press", true, true, false}, {"press", true, false, false}, {"release", false, false, true},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        const std::string inject = steps[i].inject;
        // For a tap the press has to be queued before the release, so these two checks keep their
        // order.
        if (inject == "press" || inject == "tap") InputSystem::PressKey(KeyCode::P);
        if (inject == "release" || inject == "tap") InputSystem::ReleaseKey(KeyCode::P);
        const Seen s = Frame();
        EXPECT_EQ(s.held, steps[i].held) << "frame " << i;
        EXPECT_EQ(s.down, steps[i].down) << "frame " << i;
        EXPECT_EQ(s.up, steps[i].up) << "frame " << i;
        // Between frames the one-frame flags are gone again.
        EXPECT_FALSE(Input::GetKeyDown(KeyCode::P) || Input::GetKeyUp(KeyCode::P)) << "after frame " << i;
    }
}

TEST_F(InputTest, InputFedDuringAFrameShowsInTheNextOne) {
    // The press comes while frame 0 is running, and the count limits it to that frame. Frame 1
    // must report down as well as held, so the edge is carried over.
    engine.AddHook(FramePhase::Render, [] {
        if (engine::Time::FrameCount() == 0) InputSystem::PressKey(KeyCode::P);
    });
    EXPECT_FALSE(Frame().held);
    const Seen next = Frame();
    EXPECT_TRUE(next.held && next.down);
}

TEST_F(InputTest, MouseButtonsAndAnyKey) {
    InputSystem::SetMousePosition({120.f, 40.f});
    InputSystem::SetMouseButton(1, true);
    InputSystem::AddMouseScroll({0.f, 2.f});
    // The fixture's snapshot has no mouse state, so this test checks from its own hook. Without
    // the frame check the second Frame(), which follows ReleaseAll(), would fail here.
    engine.AddHook(FramePhase::Tweens, [] {
        if (engine::Time::FrameCount() != 0) return;
        EXPECT_TRUE(Input::GetMouseButton(1) && Input::GetMouseButtonDown(1) && !Input::GetMouseButton(0));
        EXPECT_TRUE(Input::AnyKey() && Input::AnyKeyDown());
        EXPECT_EQ(Input::MousePosition(), Vector2(120.f, 40.f));
        EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0.f, 2.f));
    });
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0.f, 0.f));
    InputSystem::ReleaseAll();
    Frame();
    EXPECT_FALSE(Input::GetMouseButton(1) || Input::AnyKey());
}

// The axes follow the keys at 3 units per second (0.05 per frame at 60 fps), fall back at the same rate and
// start from rest when the keys reverse.
TEST_F(InputTest, AxesFollowTheKeysSmoothly) {
    struct Step {
        int frames;
        std::vector<KeyCode> press, release;
        float horizontal, vertical, rawHorizontal;
    };
    // Each row goes on from the values of the last. Ten frames of D give 10 x 0.05 = 0.5; fifteen
    // more would make 1.25 but stop at 1. Four frames after D is released leave 1 - 0.2 = 0.8. The
    // left arrow then drops that to 0 before its first step, giving -0.05 and not 0.75.
    const std::vector<Step> steps{
        {1, {KeyCode::D}, {}, 0.05f, 0.f, 1.f},
        {9, {}, {}, 0.5f, 0.f, 1.f},
        {15, {}, {}, 1.f, 0.f, 1.f},  // capped at 1
        {4, {KeyCode::UpArrow}, {KeyCode::D}, 0.8f, 0.2f, 0.f},
        {1, {KeyCode::LeftArrow}, {}, -0.05f, 0.25f, -1.f},  // reversal starts from rest
        {1, {KeyCode::A}, {}, -0.1f, 0.3f, -1.f},            // two keys of one side count once
        {2, {KeyCode::D}, {}, 0.f, 0.4f, 0.f},               // both sides held: back toward rest
        {10, {}, {KeyCode::D, KeyCode::A, KeyCode::LeftArrow, KeyCode::UpArrow}, 0.f, 0.f, 0.f},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        for (KeyCode key : steps[i].press)
            InputSystem::PressKey(key);
        for (KeyCode key : steps[i].release)
            InputSystem::ReleaseKey(key);
        for (int f = 0; f < steps[i].frames; ++f)
            Frame();
        EXPECT_NEAR(Input::GetAxis("Horizontal"), steps[i].horizontal, 1e-4f) << "step " << i;
        EXPECT_NEAR(Input::GetAxis("Vertical"), steps[i].vertical, 1e-4f) << "step " << i;
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), steps[i].rawHorizontal) << "step " << i;
    }
}

TEST_F(InputTest, TouchesKeepTheirFingerIdsThroughTheirPhases) {
    InputSystem::BeginTouch(3, {10.f, 10.f});
    Seen s = Frame();
    ASSERT_EQ(s.touches.size(), 1u);
    EXPECT_EQ(s.touches[0].fingerId, 3);
    EXPECT_EQ(s.touches[0].phase, TouchPhase::Began);

    // Both moves fall into one frame and merge: the position is the last one given, and the delta
    // counts from the previous frame's (10, 10), so (20, 30) gives (10, 20).
    InputSystem::MoveTouch(3, {15.f, 12.f});
    InputSystem::MoveTouch(3, {20.f, 30.f});
    InputSystem::BeginTouch(7, {100.f, 50.f});
    s = Frame();
    ASSERT_EQ(s.touches.size(), 2u);
    EXPECT_EQ(s.touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(s.touches[0].position, Vector2(20.f, 30.f));
    EXPECT_EQ(s.touches[0].deltaPosition, Vector2(10.f, 20.f));
    EXPECT_EQ(s.touches[1].fingerId, 7);
    EXPECT_EQ(s.touches[1].phase, TouchPhase::Began);

    InputSystem::EndTouch(3, {20.f, 30.f});
    s = Frame();
    ASSERT_EQ(s.touches.size(), 2u);
    EXPECT_EQ(s.touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(s.touches[1].phase, TouchPhase::Stationary);
    EXPECT_EQ(s.touches[1].deltaPosition, Vector2(0.f, 0.f));

    // The ended touch was listed for one frame and is now gone. Finger 7 moves from index 1 to 0,
    // so only the finger id follows a touch across frames.
    s = Frame();
    ASSERT_EQ(s.touches.size(), 1u);
    EXPECT_EQ(s.touches[0].fingerId, 7);
    EXPECT_EQ(Input::GetTouch(5).phase, TouchPhase::Canceled);  // no such index: an empty touch
}

TEST_F(InputTest, ATapBetweenTwoFramesIsSeenAsBeganThenEnded) {
    InputSystem::BeginTouch(1, {5.f, 5.f});
    InputSystem::EndTouch(1, {5.f, 5.f});
    InputSystem::BeginTouch(1, {50.f, 50.f});  // the same finger again, right after
    // The three events of one finger were queued at once, and each must get a frame of its own;
    // merging them would hide the tap.
    const std::vector<TouchPhase> expected{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began};
    for (size_t i = 0; i < expected.size(); ++i) {
        const Seen s = Frame();
        ASSERT_EQ(s.touches.size(), 1u) << "frame " << i;
        EXPECT_EQ(s.touches[0].phase, expected[i]) << "frame " << i;
    }
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(50.f, 50.f));
}

TEST_F(InputTest, MouseActsAsOneFingerWhenAsked) {
    InputSystem::SetMouseActsAsTouch(true);
    InputSystem::SetMousePosition({30.f, 40.f});
    InputSystem::SetMouseButton(0, true);
    Seen s = Frame();
    ASSERT_EQ(s.touches.size(), 1u);
    EXPECT_EQ(s.touches[0].fingerId, InputSystem::kMouseFingerId);
    EXPECT_EQ(s.touches[0].phase, TouchPhase::Began);

    // The button is still down, so the mouse drags the finger: x goes from 30 to 35.
    InputSystem::SetMousePosition({35.f, 40.f});
    s = Frame();
    EXPECT_EQ(s.touches[0].deltaPosition, Vector2(5.f, 0.f));
    InputSystem::SetMouseButton(0, false);
    s = Frame();
    EXPECT_EQ(s.touches[0].phase, TouchPhase::Ended);

    InputSystem::SetMouseActsAsTouch(false);
    InputSystem::SetMouseButton(0, true);
    EXPECT_TRUE(Frame().touches.empty());
}

TEST(InputReset, ANewEngineStartsWithNothingHeldOrQueued) {
    {
        // The block destroys the first engine before the second is made. It leaves one key held,
        // and a key and a touch still queued, so both kinds of leftover are tested.
        Engine engine;
        InputSystem::Install(engine);
        InputSystem::PressKey(KeyCode::Space);
        engine.Tick();
        InputSystem::PressKey(KeyCode::G);  // queued, never applied
        InputSystem::BeginTouch(2, {1.f, 1.f});
    }
    Engine engine;
    InputSystem::Install(engine);
    // The tick matters: leftover queued events would only show once a frame applied them.
    engine.Tick();
    EXPECT_FALSE(Input::AnyKey());
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(KeyNames, ParseTheNamesScriptsUseAndReadBackEveryKey) {
    const std::vector<std::pair<std::string, KeyCode>> good{
        {"P", KeyCode::P},
        {"p", KeyCode::P},
        {"1", KeyCode::Alpha1},
        {"Alpha1", KeyCode::Alpha1},
        {"Space", KeyCode::Space},
        {"SPACE", KeyCode::Space},
        {"F5", KeyCode::F5},
        {"f12", KeyCode::F12},
        {"Enter", KeyCode::Return},
        {"Up", KeyCode::UpArrow},
        {"Shift", KeyCode::LeftShift},
    };
    for (const auto& [name, key] : good)
        EXPECT_EQ(engine::ParseKeyCode(name), key) << name;
    for (const char* bad : {"", "F13", "PP", "Spacebar", " P", "None"})
        EXPECT_FALSE(engine::ParseKeyCode(bad).has_value()) << bad;
    // Value 0 is left out. Two keys sharing a name would fail here, since a name parses to only
    // one of them.
    for (int k = 1; k < engine::kKeyCodeCount; ++k) {
        const auto key = static_cast<KeyCode>(k);
        EXPECT_EQ(engine::ParseKeyCode(engine::KeyCodeName(key)), key) << engine::KeyCodeName(key);
    }
}

}  // namespace
