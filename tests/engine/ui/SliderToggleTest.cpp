/*
 * Drives a slider and a toggle with simulated touches and checks their values, visuals and change
 * notifications. The slider tests send raw pointer events at chosen x positions, and a
 * subscription collects the values reported. The toggle test taps by object path and runs frames
 * between taps so that the mark's fade can finish. Both also check that silent setters and locked
 * controls notify nobody.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiQuery.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace engine;

namespace {

class SliderTest : public UiTestWorld {
  protected:
    // "Settings/Volume": a 200 × 20 track from x 540 to 740 at the screen's middle height, with a fill
    // and a 20 × 20 handle laid out by their anchors.
    SliderTest() {
        Canvas* canvas = MakeCanvas("Settings");
        Image* track = MakeImage("Volume", *canvas, {0, 0}, {200, 20});
        // Each area fills the track, and the fill and handle are children of those areas, so the
        // slider can place them by anchors alone.
        RectTransform* fillArea = Stretch(MakeRect("Fill Area", *track, {0, 0}, {0, 0}));
        RectTransform* fill = Stretch(&MakeImage("Fill", *fillArea, {0, 0}, {0, 0})->rectTransform());
        RectTransform* slideArea = Stretch(MakeRect("Handle Slide Area", *track, {0, 0}, {0, 0}));
        RectTransform* handle = &MakeImage("Handle", *slideArea, {0, 0}, {20, 0})->rectTransform();
        slider = track->gameObject().AddComponent<Slider>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        changed = slider->onValueChanged.Add([this](float v) { values.push_back(v); });
    }
    // Anchors on the parent's corners and no size delta make the rectangle match its parent and
    // follow its size.
    static RectTransform* Stretch(RectTransform* rect) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        return rect;
    }
    // Touches stay at the track's middle height, so only x decides the value: (x - 540) / 200 on
    // the default range.
    static Vector2 At(float x) { return {x, 360}; }

    Slider* slider;
    std::vector<float> values;
    // Declared after values, so it is destroyed before the vector that its callback writes to.
    engine::Subscription changed;
};

TEST_F(SliderTest, PressJumpsDragFollowsAndTheHandleKeepsItsGrip) {
    EventSystem& events = EventSystem::Current();
    // A press on the bare track jumps straight there: (590 - 540) / 200 = 0.25.
    events.PointerDown(1, At(590));
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f);
    events.PointerMove(1, At(690));
    events.PointerUp(1, At(690));
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
    EXPECT_NEAR(slider->fillRect->AnchorMax().x, 0.75f, 1e-4f);
    EXPECT_NEAR(slider->handleRect->GetScreenRect().Center().x, 690, 1e-3f);
    // One notification for the press and one for the move. The release at the same point adds
    // none.
    ASSERT_EQ(values.size(), 2u);

    // Grabbed 5 pixels right of its centre, the handle does not jump; it keeps that offset.
    events.PointerDown(1, At(695));
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
    // The grip of 5 is subtracted first: (705 - 5 - 540) / 200 = 0.8.
    events.PointerMove(1, At(705));
    EXPECT_NEAR(slider->Value(), 0.8f, 1e-4f);
    events.PointerMove(1, At(900));
    events.PointerUp(1, At(900));
    EXPECT_EQ(slider->Value(), 1.f) << "clamped at the end of the track";
}

TEST_F(SliderTest, WholeNumbersAndLockedSliders) {
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    EventSystem& events = EventSystem::Current();
    // 54 of 200 pixels is 0.27 of the track, or 2.7 on a range up to 10, which rounds to 3.
    events.PointerDown(1, At(540 + 54));
    events.PointerUp(1, At(540 + 54));
    EXPECT_EQ(slider->Value(), 3.f);
    EXPECT_EQ(values, std::vector<float>{3.f});
    // Rounding applies to values set from code too, and the count of notifications stays at one.
    slider->SetValueWithoutNotify(7.4f);
    EXPECT_EQ(slider->Value(), 7.f);
    EXPECT_EQ(values.size(), 1u);

    slider->SetInteractable(false);
    // On an unlocked slider this press would give 1, so a value still at 7 shows that it was
    // ignored.
    events.PointerDown(1, At(560));
    events.PointerUp(1, At(560));
    EXPECT_EQ(slider->Value(), 7.f);
}

class ToggleTest : public UiTestWorld {};

TEST_F(ToggleTest, TapFlipsAndTheMarkFollows) {
    Image* box = MakeImage("Sound", *MakeCanvas("Settings"), {0, 0}, {40, 40});
    Image* mark = MakeImage("Checkmark", *box, {0, 0}, {30, 30});
    // The mark lies over the middle of the box; as a raycast target it would stand between the tap
    // and the box.
    mark->raycastTarget = false;
    auto* toggle = box->gameObject().AddComponent<Toggle>();
    toggle->graphic = mark;
    std::vector<bool> changes;
    const auto toggled = toggle->onValueChanged.Add([&](bool on) { changes.push_back(on); });
    engine.Tick();

    EXPECT_TRUE(UiQuery::Tap("Settings/Sound"));
    // Gives the mark's fade time to end before its alpha is read.
    engine.RunFrames(12);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_NEAR(mark->Tint().a, 0.f, 1e-4f);
    UiQuery::Tap("Settings/Sound");
    engine.RunFrames(12);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_NEAR(mark->Tint().a, 1.f, 1e-4f);
    // The first change is to false, so the toggle starts switched on.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));

    toggle->SetInteractable(false);
    UiQuery::Tap("Settings/Sound");
    EXPECT_TRUE(toggle->IsOn());
    toggle->SetIsOnWithoutNotify(false);
    // Still two: neither the tap on the locked toggle nor the silent setter was reported.
    EXPECT_EQ(changes.size(), 2u);
}

}  // namespace
