/*
 * Presses and drags joysticks and checks the direction they report, where the handle sits and
 * which callbacks run. The fixture builds the same pad for either kind of joystick and records its
 * callbacks in one ordered list. The fixed kind is driven by direct pointer calls, one fresh pad
 * per table row; the dynamic kind by a scripted drag that plays out one step per frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/ui/DynamicJoystick.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FixedJoystick.h"
#include "engine/ui/UiQuery.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace engine;

namespace {

constexpr float kStickTolerance = 1e-4f;

// `calls` gathers the callbacks of whichever stick is alive, so a test that builds several has to
// clear it in between.
class JoystickTest : public UiTestWorld {
  protected:
    // "Pad/Stick": a 600 × 400 touch area at the screen's centre with a 200 × 200 background (radius 100)
    // at its centre and a handle in that.
    template <class Kind>
    Kind* MakeJoystick() {
        Canvas* canvas = MakeCanvas("Pad");
        Image* area = MakeImage("Stick", *canvas, {0, 0}, {600, 400});
        RectTransform* back = &MakeImage("Background", *area, {0, 0}, {200, 200})->rectTransform();
        RectTransform* knob = &MakeImage("Handle", *back, {0, 0}, {60, 60})->rectTransform();
        auto* stick = area->gameObject().AddComponent<Kind>();
        // Both parts are assigned before the caller's first tick, in which the joystick sets
        // itself up.
        stick->background = back;
        stick->handle = knob;
        listeners.push_back(stick->OnPointerDownCallBack.Add([this] { calls.push_back("down"); }));
        listeners.push_back(stick->OnDragCallBack.Add([this] { calls.push_back("drag"); }));
        listeners.push_back(stick->OnPointerUpCallBack.Add([this] { calls.push_back("up"); }));
        return stick;
    }
    std::vector<std::string> calls;
    std::vector<engine::Subscription> listeners;
};

TEST_F(JoystickTest, DragReadsTheInputVector) {
    // `direction` is what the stick reports and `handle` is where the knob is drawn; the two
    // differ when snapping or a handle range applies.
    struct Case {
        const char* name;
        std::function<void(Joystick&)> configure;
        Vector2 drag;  // pixels from the background's centre
        Vector2 direction;
        Vector2 handle;
    };
    const auto none = [](Joystick&) {};
    // The drag is divided by the radius of 100 and cut to length 1: (300, 400) is 500 long and
    // gives (0.6, 0.8), with the handle at (60, 80). A handle range of -0.5 counts as 0.5 and
    // halves only the handle's way. (30, 40) has length 0.5, inside a dead zone of 0.6, so both
    // results are zero. Snapping changes the direction alone: (60, 20) reads (1, 0) while the
    // handle stays at (60, 20).
    const std::vector<Case> cases{
        {"half right", none, {50, 0}, {0.5f, 0}, {50, 0}},
        {"inside, down left", none, {-30, -40}, {-0.3f, -0.4f}, {-30, -40}},
        {"beyond the rim is limited to 1", none, {300, 400}, {0.6f, 0.8f}, {60, 80}},
        {"handle range half",
         [](Joystick& j) { j.SetHandleRange(-0.5f); },
         {300, 400},
         {0.6f, 0.8f},
         {30, 40}},
        {"inside the dead zone", [](Joystick& j) { j.SetDeadZone(0.6f); }, {30, 40}, {0, 0}, {0, 0}},
        {"past the dead zone", [](Joystick& j) { j.SetDeadZone(0.6f); }, {70, 0}, {0.7f, 0}, {70, 0}},
        {"horizontal only",
         [](Joystick& j) { j.axisOptions = AxisOptions::Horizontal; },
         {30, 40},
         {0.3f, 0},
         {30, 0}},
        {"vertical only",
         [](Joystick& j) { j.axisOptions = AxisOptions::Vertical; },
         {30, 40},
         {0, 0.4f},
         {0, 40}},
        {"snapped, mostly right", [](Joystick& j) { j.snapX = j.snapY = true; }, {60, 20}, {1, 0}, {60, 20}},
        {"snapped, diagonal", [](Joystick& j) { j.snapX = j.snapY = true; }, {40, 40}, {1, 1}, {40, 40}},
        {"snapped, mostly down",
         [](Joystick& j) { j.snapX = j.snapY = true; },
         {10, -50},
         {0, -1},
         {10, -50}},
        {"snapped, one axis",
         [](Joystick& j) {
             // The unused axis is dropped first, so (20, 30) reads as pure right although it
             // points mostly up.
             j.axisOptions = AxisOptions::Horizontal;
             j.snapX = true;
         },
         {20, 30},
         {1, 0},
         {20, 0}},
    };
    EventSystem& events = EventSystem::Current();
    const Vector2 center = Screen({0, 0});
    for (const Case& c : cases) {
        // A new stick for each row, so that no setting carries over from the row before.
        auto* stick = MakeJoystick<FixedJoystick>();
        c.configure(*stick);
        engine.Tick();  // starts (sets up) the joystick
        events.PointerDown(1, center);
        events.PointerMove(1, center + c.drag);
        EXPECT_NEAR(stick->Direction().x, c.direction.x, kStickTolerance) << c.name;
        EXPECT_NEAR(stick->Direction().y, c.direction.y, kStickTolerance) << c.name;
        EXPECT_NEAR(stick->handle->AnchoredPosition().x, c.handle.x, kStickTolerance) << c.name;
        EXPECT_NEAR(stick->handle->AnchoredPosition().y, c.handle.y, kStickTolerance) << c.name;
        // Release must bring both the input and the handle back to zero, wherever the finger was.
        events.PointerUp(1, center + c.drag);
        EXPECT_EQ(stick->input, Vector2(0, 0)) << c.name;
        EXPECT_EQ(stick->handle->AnchoredPosition(), Vector2(0, 0)) << c.name;
        // The press itself already runs the drag handling once, before the down callback, which is
        // why "drag" comes first.
        EXPECT_EQ(calls, (std::vector<std::string>{"drag", "down", "drag", "up"})) << c.name;
        calls.clear();
        // Removes the whole pad before the next row builds another at the same place; `stick` must
        // not be used after this.
        GameObject::DestroyNow(&stick->GetCanvas()->gameObject());
    }
}

TEST_F(JoystickTest, DynamicJoystickAppearsUnderTheThumbAndFollowsIt) {
    auto* stick = MakeJoystick<DynamicJoystick>();
    engine.Tick();
    GameObject& back = stick->background->gameObject();
    EXPECT_FALSE(back.ActiveSelf()) << "hidden until touched";

    // Only queues the drag: each tick below plays one step, first the press and then four moves of
    // 50.
    ASSERT_TRUE(UiQuery::Drag("Pad/Stick", {-100, 0}, {100, 0}, 4));
    struct Step {
        float backgroundX;  // anchored, in the area
        float inputX;
    };
    // The finger goes down at -100, then moves to -50, 0, 50, 100; past one radius the background follows.
    for (const Step step : {Step{-100, 0}, Step{-100, 0.5f}, Step{-100, 1}, Step{-50, 1}, Step{0, 1}}) {
        engine.Tick();
        EXPECT_TRUE(back.ActiveSelf());
        EXPECT_NEAR(stick->background->AnchoredPosition().x, step.backgroundX, kStickTolerance);
        EXPECT_NEAR(stick->Horizontal(), step.inputX, kStickTolerance);
    }
    // The release comes in a tick of its own, after the last move.
    engine.Tick();
    EXPECT_FALSE(back.ActiveSelf()) << "hidden again on release";
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
}

}  // namespace
