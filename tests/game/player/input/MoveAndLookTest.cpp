/*
 * Tests the movement joystick and the look panel through injected touches, keys, scripted moves
 * and application events. The fixture subscribes to both controls: `move` keeps the last movement
 * input published, and `looks` collects each look delta in order. A test changes the input and
 * then ticks, since the controls publish during a frame. Positions are in canvas units, which
 * equal pixels on the headless screen.
 */
#include <cmath>

#include "engine/app/InputScriptAction.h"
#include "engine/app/InputScriptActions.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/player/movement/PlayerRuntime.h"
#include "tests/game/player/input/PlayControlsFixture.h"

using engine::InputSystem;
using engine::KeyCode;
using engine::Vector2;

namespace {

// Allowed error for each component, for values that go through a division or a square root. Deltas
// between whole-number positions are compared exactly instead.
constexpr float kTolerance = 1e-3f;
// The joystick's background is 220 units across.
constexpr float kRadius = 110.f;
const Vector2 kThumb{300.f, 300.f};       // in the movement area, away from where the joystick rests
const Vector2 kLookFinger{800.f, 500.f};  // on the look panel, clear of the buttons

// The do/while makes the two checks behave as one statement. Each argument appears twice, so an
// expression such as CenterOf(...) is evaluated twice and must have no side effects.
#define EXPECT_VEC_NEAR(actual, expected, what)                      \
    do {                                                             \
        EXPECT_NEAR((actual).x, (expected).x, kTolerance) << (what); \
        EXPECT_NEAR((actual).y, (expected).y, kTolerance) << (what); \
    } while (false)

using MoveTest = PlayControlsFixture;

TEST_F(MoveTest, JoystickAppearsUnderTheThumbAndPublishesItsDeflection) {
    struct Case {
        const char* name;
        Vector2 drag;  // from where the thumb landed
        Vector2 input;
    };
    // Input is the drag divided by the radius, with its length capped at 1. Half back left is
    // (-33, -44) / 110 = (-0.3, -0.4). Far beyond the rim is (330, 440), of length 550, so only
    // its direction (0.6, 0.8) remains.
    const Case cases[] = {
        {"half right", {kRadius * 0.5f, 0.f}, {0.5f, 0.f}},
        {"full forward", {0.f, kRadius}, {0.f, 1.f}},
        {"half back left", {-kRadius * 0.3f, -kRadius * 0.4f}, {-0.3f, -0.4f}},
        {"far beyond the rim", {kRadius * 3.f, kRadius * 4.f}, {0.6f, 0.8f}},
    };
    for (const Case& c : cases) {
        InputSystem::BeginTouch(1, kThumb);
        // This tick lets the joystick settle under the thumb before the drag. Landing alone must
        // give zero input, because deflection is measured from the landing point.
        engine.Tick();
        EXPECT_VEC_NEAR(CenterOf("PlayGUIP/MoveArea/Joystick"), kThumb, c.name);
        EXPECT_VEC_NEAR(CenterOf("PlayGUIP/MoveArea/Joystick/Background"), kThumb, c.name);
        EXPECT_VEC_NEAR(move, Vector2(0.f), c.name);
        InputSystem::MoveTouch(1, kThumb + c.drag);
        engine.Tick();
        EXPECT_VEC_NEAR(move, c.input, c.name);
        // A thumb that rests at its deflection must not be published as zero on a later frame.
        engine.Tick();
        EXPECT_VEC_NEAR(move, c.input, std::string(c.name) + ", held still");
        InputSystem::EndTouch(1, kThumb + c.drag);
        engine.Tick();
        EXPECT_EQ(move, Vector2(0.f)) << c.name;
        EXPECT_EQ(engine::UiQuery::Find("PlayGUIP/MoveArea/Joystick/Background"), nullptr)
            << c.name << ": the background hides on release";
    }
}

TEST_F(MoveTest, KeysGiveFullLengthInputAndWinOverTheJoystick) {
    InputSystem::BeginTouch(1, kThumb);
    engine.Tick();
    InputSystem::MoveTouch(1, kThumb + Vector2(kRadius * 0.5f, 0.f));
    engine.Tick();
    EXPECT_VEC_NEAR(move, Vector2(0.5f, 0.f), "joystick alone");

    InputSystem::PressKey(KeyCode::W);
    InputSystem::PressKey(KeyCode::A);
    engine.Tick();
    // W and A together point to (-1, 1), whose length is sqrt 2. Scaled to unit length, that is
    // about (-0.707, 0.707), so diagonal walking is no faster.
    EXPECT_VEC_NEAR(move, Vector2(-std::sqrt(0.5f), std::sqrt(0.5f)), "two keys: unit length, not sqrt 2");
    InputSystem::ReleaseKey(KeyCode::A);
    engine.Tick();
    // Only the length is checked, because the sideways axis may still be settling one frame after
    // A is released and the direction is not final.
    EXPECT_NEAR(glm::length(move), 1.f, kTolerance) << "keys are always full length";

    InputSystem::ReleaseKey(KeyCode::W);
    // The key axes need some frames to return to zero, and until then they win over the joystick.
    // Thirty headless frames are half a second. The thumb never moved, so its 55 / 110 = 0.5 comes
    // back.
    for (int i = 0; i < 30; ++i)
        engine.Tick();
    EXPECT_VEC_NEAR(move, Vector2(0.5f, 0.f), "the joystick again once the axes have settled");
}

TEST_F(MoveTest, AScriptedMoveStaysOnTheStickWhenThePlayScreenClosesAndReopens) {
    RegisterPlayerRuntime();
    engine::InputScriptAction walk;
    walk.name = "move";
    walk.vector = {0.f, 1.f};
    walk.line = 1;
    ASSERT_TRUE(engine::InputScriptActions::Dispatch(walk));
    engine.Tick();
    EXPECT_VEC_NEAR(move, walk.vector, "held");

    // A death closes the play screen, which lets go of every finger; the revival opens it again.
    engine::GameObject* screen = engine::UiQuery::Find("PlayGUIP");
    ASSERT_NE(screen, nullptr);
    // Both calls run with no tick between them, so the next frame must already have the scripted
    // move back on the stick.
    screen->SetActive(false);
    screen->SetActive(true);
    engine.Tick();
    EXPECT_VEC_NEAR(move, walk.vector, "after the screen came back");

    // A zero vector ends the scripted hold. Closing and reopening the screen afterwards shows that
    // the earlier forward move is forgotten and not put back.
    walk.vector = {0.f, 0.f};
    ASSERT_TRUE(engine::InputScriptActions::Dispatch(walk));
    screen->SetActive(false);
    screen->SetActive(true);
    engine.Tick();
    EXPECT_EQ(move, Vector2(0.f)) << "the next move let go";
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(MoveTest, PauseAndFocusReleaseTheJoystickAndTheLookPanel) {
    for (const bool pause : {true, false}) {
        const char* what = pause ? "pause" : "focus";
        looks.clear();
        InputSystem::BeginTouch(1, kThumb);
        InputSystem::BeginTouch(2, kLookFinger);
        engine.Tick();
        InputSystem::MoveTouch(1, kThumb + Vector2(0.f, kRadius));
        // This 5-unit step is the first movement of the look touch, which the panel swallows.
        // `looks` is therefore still empty when the event arrives, and a later entry could only
        // come from the moves after it.
        InputSystem::MoveTouch(2, kLookFinger + Vector2(5.f, 0.f));
        engine.Tick();
        EXPECT_VEC_NEAR(move, Vector2(0.f, 1.f), what);

        if (pause)
            engine.SendApplicationPause(true);
        else
            engine.SendApplicationFocus(false);
        // The fingers are still on the glass and keep moving; nothing follows them any more.
        for (int i = 1; i <= 3; ++i) {
            InputSystem::MoveTouch(1, kThumb + Vector2(0.f, kRadius + 10.f * i));
            InputSystem::MoveTouch(2, kLookFinger + Vector2(5.f + 10.f * i, 0.f));
            engine.Tick();
            EXPECT_EQ(move, Vector2(0.f)) << what << ": the character stands still";
        }
        EXPECT_TRUE(looks.empty()) << what;
        // Ends both touches so that the next round can begin ids 1 and 2 afresh.
        InputSystem::EndTouch(1, kThumb);
        InputSystem::EndTouch(2, kLookFinger);
        engine.Tick();
    }
}

using LookTest = PlayControlsFixture;

TEST_F(LookTest, PanelFollowsItsOwnFingerByIdAndSwallowsTheFirstMovement) {
    // The joystick's finger goes down first, so the look finger is the second touch.
    InputSystem::BeginTouch(4, kThumb);
    // The ids 4 and 9 differ from the touches' positions in the list, so a panel that used an
    // index in place of the id would follow the wrong finger.
    InputSystem::BeginTouch(9, kLookFinger);
    engine.Tick();
    InputSystem::MoveTouch(4, kThumb + Vector2(30.f, 0.f));
    InputSystem::MoveTouch(9, kLookFinger + Vector2(200.f, 100.f));
    engine.Tick();
    EXPECT_TRUE(looks.empty()) << "the first movement of a touch only starts the tracking";

    // Deltas run from the last position read, not from where the finger landed: (210, 96) - (200,
    // 100) = (10, -4). The second tick without movement must add no zero entry.
    InputSystem::MoveTouch(9, kLookFinger + Vector2(210.f, 96.f));
    engine.Tick();
    engine.Tick();  // held still: nothing to report
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_EQ(looks[0], Vector2(10.f, -4.f));

    // The joystick's finger lifts: the look finger becomes the first touch and is still the one read.
    InputSystem::EndTouch(4, kThumb);
    engine.Tick();
    // Again relative to the last position: (207, 100) - (210, 96) = (-3, 4). The change of order
    // in the touch list must neither restart the tracking nor cause a jump.
    InputSystem::MoveTouch(9, kLookFinger + Vector2(207.f, 100.f));
    engine.Tick();
    ASSERT_EQ(looks.size(), 2u);
    EXPECT_EQ(looks[1], Vector2(-3.f, 4.f));

    // A second finger on the panel takes the look over, its first movement swallowed again.
    InputSystem::BeginTouch(5, kLookFinger + Vector2(-100.f, 0.f));
    engine.Tick();
    InputSystem::MoveTouch(5, kLookFinger + Vector2(-50.f, 0.f));
    // Finger 9 moves 93 units to the right here, which would show up as a large delta if the panel
    // still followed it. Finger 5's first step, from -100 to -50, is swallowed, and its next one
    // gives (2, 1).
    InputSystem::MoveTouch(9, kLookFinger + Vector2(300.f, 100.f));
    engine.Tick();
    InputSystem::MoveTouch(5, kLookFinger + Vector2(-48.f, 1.f));
    engine.Tick();
    ASSERT_EQ(looks.size(), 3u);
    EXPECT_EQ(looks[2], Vector2(2.f, 1.f));
    // Lifting the finger it no longer follows does not stop it.
    InputSystem::EndTouch(9, kLookFinger);
    engine.Tick();
    // From -48 to -40 is a delta of (8, 0), so finger 5's tracking went on undisturbed through the
    // other finger's release.
    InputSystem::MoveTouch(5, kLookFinger + Vector2(-40.f, 1.f));
    engine.Tick();
    ASSERT_EQ(looks.size(), 4u);
    EXPECT_EQ(looks[3], Vector2(8.f, 0.f));
    InputSystem::EndTouch(5, kLookFinger);
    engine.Tick();
    EXPECT_FALSE(engine::UiQuery::Find("PlayGUIP/LookPanel")->GetComponent<UITouchPanelP>()->isTouched);
}

TEST_F(LookTest, AFingerThatVanishedStopsTheLookInsteadOfSwingingIt) {
    auto* panel = engine::UiQuery::Find("PlayGUIP/LookPanel")->GetComponent<UITouchPanelP>();
    // A press whose finger is not (or no longer) on the glass, with no release to come.
    engine::PointerEventData press;
    press.pointerId = 6;
    press.position = kLookFinger;
    // The handler is called directly, with no BeginTouch for id 6, so the input system knows no
    // such finger. The next tick must notice this and drop the touch without publishing a delta.
    panel->OnPointerDown(press);
    engine.Tick();
    EXPECT_FALSE(panel->isTouched);
    EXPECT_TRUE(looks.empty()) << "no jump toward the screen's corner";
}

TEST_F(LookTest, DisabledPanelLetsGoOfItsTouchAfterATenthOfASecond) {
    engine::GameObject* panelObject = engine::UiQuery::Find("PlayGUIP/LookPanel");
    auto* panel = panelObject->GetComponent<UITouchPanelP>();
    InputSystem::BeginTouch(2, kLookFinger);
    engine.Tick();
    ASSERT_TRUE(panel->isTouched);
    // The finger is never lifted, so the release checked below comes from the elapsed time alone,
    // and it must happen although the panel's object is inactive.
    panelObject->SetActive(false);
    // Headless frames are 1/60 s of real time.
    for (int i = 0; i < 5; ++i)
        engine.Tick();
    EXPECT_TRUE(panel->isTouched) << "kept for a tenth of a second";
    for (int i = 0; i < 2; ++i)
        engine.Tick();
    EXPECT_FALSE(panel->isTouched);
}

}  // namespace
