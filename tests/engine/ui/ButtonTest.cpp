/*
 * Drives a button through script taps and raw pointer calls, and checks the clicks, tint and scale
 * that result. The fixture builds one canvas, panel and button, and its click listener feeds the
 * counter the tests compare. Taps find their target by path, while held presses go straight to the
 * event system, so a test can run frames between down and up and let a transition finish.
 */
#include <gtest/gtest.h>

#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiQuery.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace engine;

namespace {

// Compares channel by channel with a small tolerance, because a faded tint is computed in floating
// point; `what` names the state in a failure message.
void ExpectColorNear(const Color& actual, const Color& expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

class ButtonTest : public UiTestWorld {
  protected:
    // "ReviveGUI/Panel/acceptButton", 200 × 80 at the screen's centre, counting its clicks.
    ButtonTest() {
        Canvas* canvas = MakeCanvas("ReviveGUI");
        panel = MakeRect("Panel", *canvas, {0, 0}, {600, 400});
        image = MakeImage("acceptButton", *panel, {0, 0}, {200, 80});
        button = image->gameObject().AddComponent<Button>();
        clicked = button->onClick.Add([this] { ++clicks; });
    }
    RectTransform* panel;
    Image* image;
    Button* button;
    int clicks = 0;
    // Declared after `clicks`, so it is destroyed before the counter its listener increments.
    engine::Subscription clicked;
};

TEST_F(ButtonTest, TapByPathClicksOnceOnlyWhileInteractable) {
    EXPECT_TRUE(UiQuery::Tap("ReviveGUI/Panel/acceptButton"));
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    // The tap still returns true: it reports that an element was found at the path, not that
    // anything was clicked.
    EXPECT_TRUE(UiQuery::Tap("ReviveGUI/Panel/acceptButton"));
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(true);
    auto* group = panel->gameObject().AddComponent<CanvasGroup>();
    // The group sits on the panel, the button's parent, and the button's own flag stays true, so
    // only the inherited lock can stop this click.
    group->interactable = false;
    UiQuery::Tap("ReviveGUI/Panel/acceptButton");
    EXPECT_EQ(clicks, 1) << "a locked group locks the button";
    group->interactable = true;
    UiQuery::Tap("ReviveGUI/Panel/acceptButton");
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, TapReportsMissingAndCoveredElements) {
    log.Clear();
    EXPECT_FALSE(UiQuery::Tap("ReviveGUI/acceptButton"));
    EXPECT_TRUE(log.HasError("tap 'ReviveGUI/acceptButton': no active UI element"));
    image->gameObject().SetActive(false);
    EXPECT_FALSE(UiQuery::Tap("ReviveGUI/Panel/acceptButton"));
    // Active again, so that the next tap finds the button and only the overlay can keep it from
    // clicking.
    image->gameObject().SetActive(true);

    // An overlay drawn above takes the tap, as it would take a finger.
    MakeImage("Overlay", *MakeCanvas("Curtain", 10), {0, 0}, {1280, 720});
    EXPECT_TRUE(UiQuery::Tap("ReviveGUI/Panel/acceptButton"));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(log.HasLine("'Curtain/Overlay' lies on top"));
}

TEST_F(ButtonTest, TapAlsoReachesAButtonThroughItsLabel) {
    // The label covers the whole button and has an image of its own, so the tap lands on it rather
    // than on the button's image.
    auto* label = MakeRect("Label", *image, {0, 0}, {200, 80})->gameObject().AddComponent<Image>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(UiQuery::Tap("ReviveGUI/Panel/acceptButton/Label"));
    EXPECT_EQ(clicks, 1) << "the click goes up to the nearest object that handles it";
}

TEST_F(ButtonTest, TransitionsShowPressedAndDisabledStates) {
    // Held across frames by a pointer that is no finger (a finger the input does not hold is let go).
    EventSystem& events = EventSystem::Current();
    const Vector2 center = UiQuery::CenterOf(image->gameObject());
    events.PointerDown(EventSystem::kScriptPointerId, center);
    // The frames must outlast the fade, or the tint would still be between two colours when it is
    // compared.
    engine.RunFrames(12);  // fades run 0.1 s of real time
    ExpectColorNear(image->Tint(), button->colors.pressedColor, "pressed");
    events.PointerUp(EventSystem::kScriptPointerId, center);
    engine.RunFrames(12);
    ExpectColorNear(image->Tint(), button->colors.normalColor, "released");
    button->SetInteractable(false);
    engine.RunFrames(12);
    ExpectColorNear(image->Tint(), button->colors.disabledColor, "disabled");

    button->SetInteractable(true);
    button->transition = Selectable::Transition::Scale;
    button->pressedScale = 0.8f;
    events.PointerDown(EventSystem::kScriptPointerId, center);
    engine.RunFrames(12);
    EXPECT_NEAR(image->transform().LocalScale().x, 0.8f, 1e-4f);
    events.PointerUp(EventSystem::kScriptPointerId, center);
    engine.RunFrames(12);
    EXPECT_NEAR(image->transform().LocalScale().x, 1.f, 1e-4f);
}

TEST_F(ButtonTest, HeldButtonReportsDownAndUp) {
    int downs = 0;
    int ups = 0;
    const auto down = button->onPointerDown.Add([&](const PointerEventData&) { ++downs; });
    const auto up = button->onPointerUp.Add([&](const PointerEventData&) { ++ups; });
    EventSystem& events = EventSystem::Current();
    const Vector2 center = UiQuery::CenterOf(image->gameObject());
    events.PointerDown(4, center);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 0);
    // The button reaches 100 to each side of its centre, so 500 to the right is well off it.
    events.PointerUp(4, center + Vector2(500, 0));
    EXPECT_EQ(ups, 1) << "let go off the button still ends the hold";
    EXPECT_EQ(clicks, 0);
}

}  // namespace
