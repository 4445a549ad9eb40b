/*
 * Checks the vehicle countdown and the marker that rides along a fill bar, on objects put together
 * by hand. The countdown is driven by the equip and remove events of CharacterGraphicP and read
 * from its label, while the marker is driven by changing the bar's fill and ticking once.
 * References have to be set before the first tick that uses them.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/VehicleDataP.h"
#include "game/gui/ImageFillFollow.h"
#include "game/gui/TimeCounterP.h"
#include "game/gui/VehicleUI.h"
#include "game/player/CharacterGraphicP.h"
#include "tests/support/TestWorld.h"

namespace {

class HudWidgetsTest : public ::testing::Test, public TestWorld {};

TEST_F(HudWidgetsTest, AVehicleCountsItsTimeDownAndHidesAtZeroOrWhenRemoved) {
    auto* widget = Object("VehicleUI")->AddComponent<VehicleUI>();
    engine::GameObject* counterObject = Child(widget->gameObject(), "Counter");
    auto* counter = counterObject->AddComponent<TimeCounterP>();
    auto* label = Child(*counterObject, "Text")->AddComponent<engine::Text>();
    counter->text = engine::Ref<engine::Text>(label);
    widget->counter = engine::Ref<TimeCounterP>(counter);
    engine.Tick();
    EXPECT_FALSE(counterObject->ActiveSelf()) << "hidden until a vehicle is equipped";

    VehicleDataP jetpack;
    jetpack.TimeUse = 10;
    // The event carries a pointer to the vehicle data, so the data lives until the end of the
    // test.
    CharacterGraphicP::OnEquipVehicle.Invoke(&jetpack);
    EXPECT_TRUE(counterObject->ActiveSelf());
    EXPECT_EQ(label->text, "10s");
    // 10 - 6.5 leaves 3.5 seconds, shown rounded up as 4s and still in white. One second later 2.5
    // remain, which reads 3s and takes the warning colour.
    RunSeconds(6.5);
    EXPECT_EQ(label->text, "4s");
    EXPECT_EQ(label->color, (engine::Color{1.f, 1.f, 1.f, 1.f}));
    RunSeconds(1);
    EXPECT_EQ(label->text, "3s");
    EXPECT_EQ(label->color, counter->warningColor) << "the warning colour from 3 down";
    // 10.6 seconds have now run in all, just past the vehicle's 10.
    RunSeconds(3.1);
    EXPECT_FALSE(counterObject->ActiveSelf()) << "hidden at 0";

    // Equipping again after a finished countdown has to work, and removing the vehicle after one
    // second hides a counter that still has time left.
    CharacterGraphicP::OnEquipVehicle.Invoke(&jetpack);
    RunSeconds(1);
    CharacterGraphicP::OnRemoveVehicle.Invoke();
    EXPECT_FALSE(counterObject->ActiveSelf());
}

TEST_F(HudWidgetsTest, TheFillMarkerRidesOnTheFillEdge) {
    auto* bar = Object("Bar")->AddComponent<engine::RectTransform>();
    bar->SetSizeDelta({400.f, 40.f});
    auto* image = bar->gameObject().AddComponent<engine::Image>();
    auto* marker = Child(bar->gameObject(), "Knob")->AddComponent<engine::RectTransform>();
    auto* follow = bar->gameObject().AddComponent<ImageFillFollow>();
    follow->followImage = engine::Ref<engine::Image>(image);
    follow->rect = engine::Ref<engine::RectTransform>(marker);
    follow->imageRect = engine::Ref<engine::RectTransform>(bar);
    // The bar is 400 wide and centred on 0, so the edge lies at -200 + 400 * fill: a quarter full
    // gives -200 + 100 = -100.
    for (const auto& [fill, x] : {std::pair{0.f, -200.f}, std::pair{0.25f, -100.f}, std::pair{1.f, 200.f}}) {
        image->fillAmount = fill;
        engine.Tick();
        EXPECT_FLOAT_EQ(marker->AnchoredPosition().x, x) << fill;
        EXPECT_FLOAT_EQ(marker->AnchoredPosition().y, 0.f);
    }
}

}  // namespace
