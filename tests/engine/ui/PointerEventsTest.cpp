/*
 * Checks which pointer events reach which element, and in what order, for touches, direct pointer
 * calls and the mouse. Recorders on the elements write into one shared log, so a single comparison
 * covers the order across elements as well. Touch and mouse input is only taken up by the next
 * engine tick, whereas direct calls on the event system deliver their events at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/PointerRecorder.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace engine;

namespace {

class PointerEventsTest : public UiTestWorld {
  protected:
    // Points the new recorder at the shared log; without that its events would not show up in
    // `heard`.
    template <class Recorder>
    Recorder* Watch(Component& on) {
        auto* recorder = on.gameObject().AddComponent<Recorder>();
        recorder->log = &heard;
        return recorder;
    }
    EventRecorder heard;
};

TEST_F(PointerEventsTest, TwoFingersPressDragAndReleaseTwoElements) {
    Canvas* canvas = MakeCanvas("Screen");
    Watch<DragRecorder>(*MakeImage("Left", *canvas, {-200, 0}, {200, 200}));
    Watch<DragRecorder>(*MakeImage("Right", *canvas, {200, 0}, {200, 200}));
    EventSystem& events = EventSystem::Current();

    InputSystem::BeginTouch(1, Screen({-200, 0}));
    InputSystem::BeginTouch(2, Screen({200, 0}));
    engine.Tick();
    EXPECT_EQ(heard.Events(),
              (std::vector<std::string>{"Left enter 1", "Left down 1", "Right enter 2", "Right down 2"}));
    EXPECT_TRUE(events.IsPointerOverUI(1));
    EXPECT_TRUE(events.IsPointerOverUI(2));
    EXPECT_FALSE(events.IsPointerOverUI(3));

    // Finger 1 moves past the drag threshold, finger 2 stays under it.
    heard.Clear();
    // Moves of 30 and 5 lie on either side of the drag threshold.
    InputSystem::MoveTouch(1, Screen({-170, 0}));
    InputSystem::MoveTouch(2, Screen({205, 0}));
    engine.Tick();
    EXPECT_EQ(heard.Events(), (std::vector<std::string>{"Left begin-drag 1", "Left drag 1 (30,0)"}));
    // The press position stays where the finger went down, however far it has moved since.
    EXPECT_EQ(events.Pointer(1)->pressPosition, Screen({-200, 0}));
    EXPECT_EQ(events.Pointer(1)->pointerDrag.Get()->Name(), "Left");

    heard.Clear();
    // The drag reports the way since the last event, -170 to -160, and not the 40 since the press.
    InputSystem::MoveTouch(1, Screen({-160, 0}));
    InputSystem::EndTouch(2, Screen({205, 0}));
    engine.Tick();
    InputSystem::EndTouch(1, Screen({-160, 0}));
    engine.Tick();
    // Finger 2 still clicks after its small move. Finger 1 clicks despite dragging, because the
    // element that was pressed is also the one that took the drag and the finger is still over it.
    EXPECT_EQ(heard.Events(),
              (std::vector<std::string>{"Left drag 1 (10,0)", "Right up 2", "Right click 2", "Right exit 2",
                                        "Left up 1", "Left click 1", "Left end-drag 1", "Left exit 1"}));
    EXPECT_FALSE(events.IsPointerOverUI(1));
    EXPECT_EQ(events.Pointer(1), nullptr);
}

TEST_F(PointerEventsTest, ReleaseElsewhereOrAfterADragTakenOverDoesNotClick) {
    Canvas* canvas = MakeCanvas("Screen");
    Watch<PointerRecorder>(*MakeImage("Solo", *canvas, {400, 0}, {100, 100}));
    // The list ends at x = 200 and Solo begins at 350, so the two halves of this test do not
    // disturb each other.
    Image* list = MakeImage("List", *canvas, {0, 0}, {400, 400});
    Watch<DragRecorder>(*list);
    Watch<PointerRecorder>(*MakeImage("Row", *list, {0, 0}, {300, 50}));
    EventSystem& events = EventSystem::Current();

    // Released off the element: it lets go, unclicked.
    events.PointerDown(7, Screen({400, 0}));
    events.PointerUp(7, Screen({400, 300}));
    EXPECT_EQ(heard.Events(),
              (std::vector<std::string>{"Solo enter 7", "Solo down 7", "Solo exit 7", "Solo up 7"}));

    // The list takes a drag that began on the row: the row lets go at once and is not clicked.
    heard.Clear();
    events.PointerDown(7, Screen({0, 0}));
    // The row reaches 25 above its centre, so at 15 the finger is still on it. The click is lost
    // to the list's drag, not to leaving the row.
    events.PointerMove(7, Screen({0, 15}));
    events.PointerUp(7, Screen({0, 15}));
    EXPECT_EQ(heard.Events(), (std::vector<std::string>{"Row enter 7", "List enter 7", "Row down 7",
                                                        "List begin-drag 7", "Row up 7", "List drag 7 (0,15)",
                                                        "List end-drag 7", "Row exit 7", "List exit 7"}));
}

TEST_F(PointerEventsTest, MouseHoversAndClicksAsItsOwnPointer) {
    Canvas* canvas = MakeCanvas("Screen");
    Watch<PointerRecorder>(*MakeImage("Box", *canvas, {0, 0}, {100, 100}));
    engine.Tick();
    EXPECT_TRUE(heard.Events().empty()) << "an untouched mouse hovers nothing";

    InputSystem::SetMousePosition(Screen({10, 10}));
    engine.Tick();
    // Press and release both fall before one tick, and the pair must still arrive as down, up and
    // click.
    InputSystem::SetMouseButton(0, true);
    InputSystem::SetMouseButton(0, false);
    engine.Tick();
    InputSystem::SetMousePosition(Screen({300, 0}));
    engine.Tick();
    // The mouse reports as pointer -1. It enters without a button held and stays over the box
    // after the release; the exit comes only when it moves away, whereas a finger leaves as it
    // lifts.
    EXPECT_EQ(heard.Events(), (std::vector<std::string>{"Box enter -1", "Box down -1", "Box up -1",
                                                        "Box click -1", "Box exit -1"}));
}

}  // namespace
