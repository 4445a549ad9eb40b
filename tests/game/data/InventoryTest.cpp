/*
 * Checks stock changes, prices made of several requirements, and hearts that refill with time. A
 * fake clock reads its time from a fixture member, so a test moves time by changing that member
 * instead of waiting. Changes of quantity are logged with a sign and the resulting stock, which
 * also shows which operations stay silent. The countdown start lives in the preferences store as
 * text, so the time tests cover its rounding and damaged values as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Subscription.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/InventoryData.h"
#include "game/data/LimitedInventory.h"
#include "game/data/ListTemporaryInventory.h"
#include "tests/game/data/GameDataFixture.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::PlayerPrefs;

namespace {

class InventoryTest : public GameDataFixture {
  protected:
    InventoryTest() {
        // The clock reads the member at each call, so a later change to nowUtc takes effect at
        // once.
        DateTime::SetClock([this] { return nowUtc.Ticks(); });
        quantityChanged = InventoryData::OnChangeQuantity.Add([this](InventoryData* inventory, bool isAdd) {
            events.Record(inventory->ID + (isAdd ? " +" : " -") + std::to_string(inventory->Quantity()));
        });
    }

    // Local time on the fake clock, the form in which countdown starts are stored.
    DateTime Now() const { return DateTime::Now(); }

    DateTime nowUtc{2024, 6, 15, 12, 0, 0, DateTimeKind::Utc};
    // Loading in a member initializer works because the base fixture has already set the content
    // root and registered the types.
    std::shared_ptr<LimitedInventory> hearts = Load<LimitedInventory>("Datas/Inventories/Hearts");
    engine::Subscription quantityChanged;
};

TEST_F(InventoryTest, ConsumingNeverDrivesAStockNegative) {
    const auto tickets = Load<InventoryData>("Datas/Inventories/Tickets");
    EXPECT_EQ(tickets->Quantity(), 1) << "the authored default";
    EXPECT_FALSE(tickets->TryConsume(2));
    // A negative amount is refused; subtracting it would add stock.
    EXPECT_FALSE(tickets->TryConsume(-1));
    tickets->AddQuantity(3);
    EXPECT_EQ(PlayerPrefs::GetInt("INVENTORY_QUANTITIEStickets"), 4);
    EXPECT_TRUE(tickets->TryConsume(4));
    tickets->SetQuantity(7);
    tickets->StoreQuantity(2);
    // The sign is the direction and the number is the stock left: 1 + 3 gives +4, consuming 4
    // gives -0, and setting 7 counts as an addition. The two refused calls and StoreQuantity raise
    // nothing.
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"tickets +4", "tickets -0", "tickets +7"}));
    EXPECT_EQ(tickets->Quantity(), 2);
}

TEST_F(InventoryTest, RequirementsAreCheckedAndPaidTogether) {
    const auto a = std::make_shared<InventoryData>();
    const auto b = std::make_shared<InventoryData>();
    a->ID = "A";
    b->ID = "B";
    a->StoreQuantity(5);
    b->StoreQuantity(1);
    ListTemporaryInventory price;
    // The price is 2 of A and 3 of B, against stocks of 5 and 1, so only B falls short.
    price.Temporaries = {TemporaryInventory{{a, 2}}, TemporaryInventory{{b, 3}}};

    EXPECT_FALSE(price.HasEnoughQuantities());
    EXPECT_EQ(price.GetNotEnoughInventory(), b);
    // Paying is not all or nothing: A drops from 5 to 3 although B cannot be paid. A caller that
    // wants the whole price paid must ask HasEnoughQuantities first.
    price.SubtractQuantity();
    EXPECT_EQ(a->Quantity(), 3) << "entries with stock are paid, the short one is skipped";
    EXPECT_EQ(b->Quantity(), 1);

    // Adding has no such skip: A goes from 3 to 5 and B from 1 to 4.
    price.AddQuantity();
    EXPECT_EQ(a->Quantity(), 5);
    EXPECT_EQ(b->Quantity(), 4);
    EXPECT_TRUE(price.HasEnoughQuantities());
    EXPECT_EQ(price.GetNotEnoughInventory(), nullptr);
    EXPECT_TRUE(ListTemporaryInventory{}.HasEnoughQuantities());

    price.Temporaries.push_back(TemporaryInventory{});
    EXPECT_FALSE(price.HasEnoughQuantities()) << "a requirement naming no inventory is not met";
    EXPECT_TRUE(log.HasError("a requirement names no inventory"));
}

TEST_F(InventoryTest, RefillAddsWholeUnitsAndKeepsThePartWaited) {
    struct Case {
        const char* name;
        int stock;
        double startMinutesAgo;
        int stockAfter;
        double startMinutesAgoAfter;
        int secondsToNext;
    };
    // A heart takes 10 minutes and the stock tops out at 5. After 25 minutes a stock of 2 gains 2,
    // the start moves on by 20 minutes, and the 5 already waited leave 300 seconds. With a stock
    // of 4 just one heart fits, yet the start still moves by 20. A start 10 minutes ahead gives a
    // wait of 600 seconds, not 1200.
    const Case cases[] = {
        {"two units earned", 2, 25, 4, 5, 300},
        {"capped at the maximum", 4, 25, 5, 5, 300},
        {"full", 5, 25, 5, 25, 0},
        {"start in the future", 2, -10, 2, -10, 600},
        {"less than a unit", 2, 9.5, 2, 9.5, 30},
    };
    for (const Case& c : cases) {
        hearts->StoreQuantity(c.stock);
        hearts->SetTimeStartCountDownHeart(Now().AddMinutes(-c.startMinutesAgo));
        // Read back after storing, so the movement below is measured from the value Refill itself
        // starts with.
        const DateTime stored = hearts->TimeStartCountDownHeart();

        EXPECT_EQ(hearts->Refill(), c.secondsToNext) << c.name;
        EXPECT_EQ(hearts->Quantity(), c.stockAfter) << c.name;
        const double movedMinutes = (hearts->TimeStartCountDownHeart() - stored).TotalMinutes();
        EXPECT_NEAR(movedMinutes, c.startMinutesAgo - c.startMinutesAgoAfter, 1e-9) << c.name;
    }
    EXPECT_TRUE(events.Events().empty()) << "refilling raises no change event";
}

TEST_F(InventoryTest, TheStartTimeIsStoredAsLocalTextToTheSecond) {
    // The extra quarter second must vanish in the stored text, which keeps whole seconds.
    nowUtc = nowUtc.AddSeconds(0.25);
    hearts->SetTimeStartCountDownHeart(Now());
    const std::string text = PlayerPrefs::GetString("TIME_START_COUNT_DOWN_KEYhearts");
    // The expected value is converted to local time too, so the check holds in any time zone.
    EXPECT_EQ(text, DateTime(2024, 6, 15, 12, 0, 0, DateTimeKind::Utc).ToLocalTime().ToString());
    EXPECT_EQ(hearts->TimeStartCountDownHeart(),
              DateTime(2024, 6, 15, 12, 0, 0, DateTimeKind::Utc).ToLocalTime());

    PlayerPrefs::DeleteKey("TIME_START_COUNT_DOWN_KEYhearts");
    EXPECT_EQ(hearts->TimeStartCountDownHeart(), Now()) << "nothing stored reads as now";
}

TEST_F(InventoryTest, ADamagedStartTimeReadsAsNowWithAnError) {
    PlayerPrefs::SetString("TIME_START_COUNT_DOWN_KEYhearts", "yesterday-ish");
    EXPECT_EQ(hearts->TimeStartCountDownHeart(), Now());
    EXPECT_TRUE(log.HasError("\"yesterday-ish\" under 'TIME_START_COUNT_DOWN_KEYhearts' is not a date-time"));

    // Read as now, the damaged start has no time behind it, so a full 600 seconds remain and no
    // heart is granted.
    hearts->StoreQuantity(1);
    EXPECT_EQ(hearts->Refill(), 600) << "the countdown starts afresh";
    EXPECT_EQ(hearts->Quantity(), 1);
}

TEST_F(InventoryTest, ConsumingFromAFullStockStartsTheCountdown) {
    // A stale start: if consuming left it in place, the five hours would refill the spent heart at
    // once.
    hearts->SetTimeStartCountDownHeart(Now().AddHours(-5));
    ASSERT_TRUE(hearts->IsFull());
    ASSERT_TRUE(hearts->TryConsume(1));
    EXPECT_EQ(hearts->TimeStartCountDownHeart(), Now());
    EXPECT_EQ(hearts->Refill(), 600) << "the heart just spent is not refilled at once";
    EXPECT_EQ(hearts->Quantity(), 4);

    // The stock is now 4, so this consume must not restart the countdown: 600 seconds less the 240
    // passed leaves 360.
    nowUtc = nowUtc.AddMinutes(4);
    ASSERT_TRUE(hearts->TryConsume(1));
    EXPECT_EQ(hearts->Refill(), 360) << "a countdown already running keeps its start";
}

}  // namespace
