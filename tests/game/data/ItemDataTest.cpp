/*
 * Checks how catalogue items are collected, consumed, owned and held, and how their state lands in
 * PlayerPrefs. The fixture loads the item list, picks one finite and one infinite item from it,
 * and records each collect and consume event as text, so a test can compare both the stored
 * numbers and the events raised. Interaction flags, which use the same store, are checked at the
 * end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/InteractData.h"
#include "game/data/ListItemData.h"
#include "tests/game/data/GameDataFixture.h"

using engine::PlayerPrefs;

namespace {

class ItemDataTest : public GameDataFixture {
  protected:
    ItemDataTest() {
        collected = ItemData::OnCollect.Add([this](ItemData* item, int quantity) {
            events.Record("collect " + item->ID + " " + std::to_string(quantity));
        });
        consumed = ItemData::OnConsume.Add([this](ItemData* item, int quantity) {
            events.Record("consume " + item->ID + " " + std::to_string(quantity));
        });
    }

    // Declared before key and torch because members initialise in this order and both are looked
    // up through it.
    std::shared_ptr<ListItemData> items = Load<ListItemData>("Datas/_List/Items");
    std::shared_ptr<ItemData> key = items->GetData("key");
    std::shared_ptr<ItemData> torch = items->GetData("torch");
    engine::Subscription collected;
    engine::Subscription consumed;
};

// Walks the finite key through 0, +2, -2 and then two refusals, ending at 0.
TEST_F(ItemDataTest, ConsumingCountsOnlyForFiniteItems) {
    EXPECT_TRUE(torch->Consume(1)) << "an infinite item is always there";
    EXPECT_EQ(torch->Quantity(), 0);
    EXPECT_EQ(items->OwnedItems(), std::vector<std::shared_ptr<ItemData>>{});

    EXPECT_FALSE(key->Consume(1)) << "nothing collected yet";
    key->Collect(2);
    EXPECT_EQ(PlayerPrefs::GetInt("item_quantity_key"), 2);
    EXPECT_TRUE(key->Consume(2));
    EXPECT_FALSE(key->Consume(1));
    EXPECT_FALSE(key->Consume(-3)) << "a negative consumption would add to the stock";
    EXPECT_TRUE(log.HasError("'key' asked to consume -3"));
    EXPECT_EQ(key->Quantity(), 0);
    // The torch and the three refused calls raise no event, so only the two successful key calls
    // appear.
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"collect key 2", "consume key 2"}));
}

TEST_F(ItemDataTest, OwnedItemsFollowTheStoredQuantities) {
    // Collected against catalogue order, so a list kept in order of collection would fail the next
    // check.
    torch->Collect(1);
    key->Collect(1);
    EXPECT_EQ(items->OwnedItems(), (std::vector<std::shared_ptr<ItemData>>{key, torch})) << "catalogue order";
    EXPECT_EQ(items->GetOwnedItem(), key);
    key->SetQuantity(0);
    EXPECT_FALSE(items->Owned(*key));
    EXPECT_TRUE(items->Owned(*torch));
    EXPECT_EQ(items->GetOwnedItem(), torch);
}

TEST_F(ItemDataTest, TheHeldItemIsStoredByIdAndAnUnknownIdHoldsNothing) {
    EXPECT_EQ(items->HoldingData(), nullptr);
    items->SetHoldingID("key");
    EXPECT_EQ(PlayerPrefs::GetString("holding_item_id"), "key");
    EXPECT_EQ(items->HoldingData(), key);
    // The held item is looked up from the stored ID at need, so an ID without an entry gives null.
    items->SetHoldingID("lost");
    EXPECT_EQ(items->HoldingData(), nullptr);
}

TEST_F(ItemDataTest, AnInteractionFlagIsStoredUnderItsId) {
    InteractData door;
    door.ID = "door1";
    EXPECT_FALSE(door.IsInteracted());
    door.SetIsInteracted(true);
    EXPECT_EQ(PlayerPrefs::GetInt("is_interacted_door1"), 1);
    EXPECT_TRUE(door.IsInteracted());
}

}  // namespace
