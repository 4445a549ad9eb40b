/*
 * Builds a heart bar and a ticket bar by hand over in-memory stocks and checks what their labels,
 * buttons and timers show as stock and time change. A test prepares the stock first, then builds
 * the bar, whose fields are filled in before the first engine tick starts it. Real time drives the
 * frames and also the wall clock, so running seconds forward earns hearts, while moving the launch
 * time forward stands for time spent outside the app.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "extension/Timer.h"
#include "game/GameTypes.h"
#include "game/data/InventoryData.h"
#include "game/data/LimitedInventory.h"
#include "game/gui/GetPointBar.h"
#include "game/gui/InventoryBar.h"
#include "game/gui/LimitedInventoryBar.h"
#include "tests/support/GuiTestWorld.h"

using engine::DateTime;
using engine::TimeSpan;

namespace {

// The stock bars, built by hand. The wall clock the heart bar refills by moves with real time, in whole
// seconds (the refill start is stored to the second), half a second ahead so frame steps never round down.
class InventoryBarsTest : public GuiTestWorld {
  protected:
    InventoryBarsTest() : GuiTestWorld(&RegisterGameTypes) {
        engine::Resources::SetRoot(ROOMRUN_CONTENT_DIR);
        // The clock holds this fixture and reads the launch time at each call, so a test can jump
        // ahead by changing that field alone. Adding 0.5 before the cast rounds to the nearest
        // second: 5.6 seconds of real time reads as 6, 5.4 as 5.
        DateTime::SetClock([this] {
            const auto seconds = static_cast<int64_t>(engine::Time::RealTime() + 0.5);
            return launch.Ticks() + seconds * TimeSpan::TicksPerSecond;
        });
    }
    // The clock lambda points into this object, so it has to be taken down before the object is
    // gone.
    ~InventoryBarsTest() override { DateTime::ResetClock(); }

    engine::Text* Label(engine::GameObject& parent, const std::string& name) {
        return Child(parent, name)->AddComponent<engine::Text>();
    }

    // The heart bar over `hearts`, started.
    LimitedInventoryBar* HeartBar() {
        // The references are wired before the first tick because the bar starts in that tick and
        // needs its label, button and timer by then. The stock must already hold the test's
        // quantity and refill start when this is called.
        engine::GameObject* object = Object("HeartBar");
        object->AddComponent<engine::RectTransform>();
        auto* bar = object->AddComponent<LimitedInventoryBar>();
        bar->inventoryData = hearts;
        bar->quantityText = engine::Ref<engine::Text>(Label(*object, "Quantity"));
        bar->plusIcon = engine::Ref<engine::GameObject>(Child(*object, "Plus"));
        bar->getButton = engine::Ref<engine::Button>(Child(*object, "Get")->AddComponent<engine::Button>());
        engine::GameObject* timer = Child(*object, "Timer");
        bar->HeartTimer = engine::Ref<VornExtension::Timer>(timer->AddComponent<VornExtension::Timer>());
        bar->HeartTimer->countDownText = engine::Ref<engine::Text>(timer->AddComponent<engine::Text>());
        // Started, and the timer's first second shown.
        engine.Tick();
        engine.Tick();
        return bar;
    }
    // True only when the plus icon, the timer and the button are all on. An expectation that this
    // is false therefore passes as soon as one of the three is off; the full-bar test checks them
    // one by one.
    static bool Below(const LimitedInventoryBar& bar) {
        return bar.plusIcon->ActiveSelf() && bar.HeartTimer->gameObject().ActiveSelf() &&
               bar.getButton->Interactable();
    }

    // Second zero of the wall clock. Adding to it later looks to the bar like time that passed
    // without any frames.
    DateTime launch{2024, 6, 15, 12, 0, 0, engine::DateTimeKind::Utc};
    // A cap of 5 and 10 seconds per heart: the remaining times and labels in the tests follow from
    // these two numbers.
    std::shared_ptr<LimitedInventory> hearts = [] {
        auto inventory = std::make_shared<LimitedInventory>();
        inventory->ID = "hearts";
        inventory->MaxQuantity = 5;
        inventory->TimeRefill = 10;
        return inventory;
    }();
};

TEST_F(InventoryBarsTest, AFullHeartBarShowsItsCapAndOffersNothing) {
    hearts->StoreQuantity(5);
    const LimitedInventoryBar* bar = HeartBar();
    EXPECT_EQ(bar->quantityText->text, "5/5");
    EXPECT_FALSE(bar->plusIcon->ActiveSelf());
    EXPECT_FALSE(bar->HeartTimer->gameObject().ActiveSelf());
    EXPECT_FALSE(bar->getButton->Interactable());
}

TEST_F(InventoryBarsTest, ABarBelowItsCapCountsToTheNextHeartAndAddsItWhenTheTimeIsUp) {
    hearts->StoreQuantity(3);
    // 4 seconds already waited toward the next heart.
    hearts->SetTimeStartCountDownHeart(DateTime::Now().AddTicks(-4 * TimeSpan::TicksPerSecond));
    // The refill start is stored before the bar exists, so the bar has to pick up a wait that is
    // already under way.
    LimitedInventoryBar* bar = HeartBar();
    EXPECT_EQ(bar->quantityText->text, "3/5");
    EXPECT_TRUE(Below(*bar));
    // 10 seconds for a heart less the 4 already waited leaves 6.
    EXPECT_EQ(bar->HeartTimer->CountDownText()->text, "6");

    // The extra 0.1 carries the run just past the sixth second, where 4 + 6 completes the first
    // refill and 3 hearts become 4.
    RunSeconds(6.1);
    EXPECT_EQ(hearts->Quantity(), 4);
    EXPECT_EQ(bar->quantityText->text, "4/5");
    EXPECT_EQ(bar->HeartTimer->CountDownText()->text, "10") << "a whole wait for the last heart";

    // About 16 seconds have now run, and with the 4 waited beforehand that makes two whole refills
    // of 10, which brings the stock from 3 to its cap of 5.
    RunSeconds(10.1);
    EXPECT_EQ(bar->quantityText->text, "5/5");
    EXPECT_FALSE(Below(*bar));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(InventoryBarsTest, TheHeartBarFollowsItsOwnStockOnlyAndCatchesUpWhenTheAppComesBack) {
    hearts->StoreQuantity(2);
    hearts->SetTimeStartCountDownHeart(DateTime::Now());
    LimitedInventoryBar* bar = HeartBar();
    InventoryData other;
    other.ID = "tickets";
    // Storing changes the stock without the label following. If the bar redrew on the tickets'
    // change it would read 1/5, so the unchanged 2/5 shows that it ignored that change.
    hearts->StoreQuantity(1);
    other.AddQuantity(1);
    EXPECT_EQ(bar->quantityText->text, "2/5") << "another stock's change is not this bar's";
    // The bar reads the stock afresh instead of adding to its own label: 1 stored plus 2 added
    // gives 3, not 4.
    hearts->AddQuantity(2);
    EXPECT_EQ(bar->quantityText->text, "3/5");

    // Away for 15 seconds of wall-clock time: a heart was earned meanwhile, half of the next one waited.
    launch = launch.AddTicks(15 * TimeSpan::TicksPerSecond);
    // Regaining the focus makes the bar settle the time away. Of the 15 seconds, 10 buy one heart,
    // from 3 to 4, and the other 5 leave 5 on the timer.
    bar->OnApplicationFocus(true);
    engine.Tick();
    EXPECT_EQ(bar->quantityText->text, "4/5");
    EXPECT_EQ(bar->HeartTimer->CountDownText()->text, "5");
}

TEST_F(InventoryBarsTest, TheStockBarShowsItsCountAndFliesFiveIconsBeforeCompleting) {
    auto tickets = std::make_shared<InventoryData>();
    tickets->ID = "tickets";
    tickets->defaultQuantity = 3;
    engine::GameObject* object = Object("TicketBar");
    object->AddComponent<engine::RectTransform>();
    auto* flyer = object->AddComponent<GetPointBar>();
    // The icons fly to the bar's own rectangle, so the object serves as both the bar and the
    // landing place.
    flyer->destination = engine::Ref<engine::RectTransform>(object->GetComponent<engine::RectTransform>());
    auto* bar = object->AddComponent<InventoryBar>();
    bar->data = tickets;
    bar->getPointBar = engine::Ref<GetPointBar>(flyer);
    bar->quantityText = engine::Ref<engine::Text>(Label(*object, "Quantity"));
    // Nothing was stored for this stock, so the first count shown is the default of 3; adding 2
    // then gives 5.
    engine.Tick();
    EXPECT_EQ(bar->quantityText->text, "3");
    tickets->AddQuantity(2);
    EXPECT_EQ(bar->quantityText->text, "5");

    int completed = 0;
    // The number of icons in the air is the bar's constant and does not follow the 2 passed here.
    bar->Get({0.f, 0.f, 0.f}, 2, [&] { ++completed; });
    EXPECT_EQ(flyer->Flying(), InventoryBar::kFlyingIcons);
    ASSERT_TRUE(RunUntil([&] { return completed > 0; }, 180));
    EXPECT_EQ(flyer->Flying(), 0) << "complete runs once the last icon has landed";
    // A further second gives a repeated completion the chance to show up; the counter must still
    // be 1.
    RunSeconds(1);
    EXPECT_EQ(completed, 1);
}

}  // namespace
