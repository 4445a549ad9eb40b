/*
 * Runs a started game and checks how the strip of carried items follows the key's stock. Changes
 * go in through the item's collect and consume calls, and the strip answers by taking an entry
 * from a shared pool, updating its count or giving it back. A collection also sends an icon flying
 * to the entry, and that icon has a pool of its own. Each test calls Start first, since the strip
 * and the key are looked up in the running game.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "extension/PoolObjects.h"
#include "game/data/ItemData.h"
#include "game/data/ListItemData.h"
#include "game/flow/DataManagerP.h"
#include "game/gui/InventoryItemUI.h"
#include "game/gui/InventoryUI.h"
#include "tests/game/gui/InGameFixture.h"

namespace {

// The play screen's strip of carried items, on a started game whose catalogue holds a key.
class ItemStripTest : public InGameFixture {
  protected:
    // The count has to be in the preferences before the game starts, because it stands for what an
    // earlier session left behind. With zero nothing is written and the strip begins empty.
    void Start(int keysBeforeLaunch) {
        if (keysBeforeLaunch > 0) engine::PlayerPrefs::SetInt("item_quantity_key", keysBeforeLaunch);
        StartGame();
        strip = engine::UiQuery::Find("PlayGUIP/ItemStrip")->GetComponent<InventoryUI>();
        key = Data()->Items->GetData("key").get();
    }
    static std::string Label(const InventoryItemUI& entry) { return entry.quantityText->text; }
    // Entries waiting in the pool, as opposed to those on the strip.
    static size_t Spare() { return VornExtension::PoolObjects::Ins()->QueuedCount("ItemEntry"); }

    InventoryUI* strip = nullptr;
    ItemData* key = nullptr;
};

TEST_F(ItemStripTest, ItemsCarriedAtLaunchAreOnTheStripWithTheirCount) {
    Start(2);
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(key, nullptr);
    ASSERT_EQ(strip->items.size(), 1u);
    const InventoryItemUI* entry = strip->Find(*key);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(Label(*entry), "2") << "the stored count shows from the start";
    EXPECT_EQ(entry->nameText->text, key->Name);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ItemStripTest, ACollectedItemGetsAnEntryItsIconFliesToAndBouncesWhenItLands) {
    Start(0);
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(strip->items.empty()) << "nothing carried, nothing shown";

    // Paused, as under a screen: the icon flies on real time.
    engine::Time::SetTimeScale(0.f);
    key->Collect(1);
    // The entry and its count are there at once, before the icon has landed.
    const InventoryItemUI* entry = strip->Find(*key);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(Label(*entry), "1");
    EXPECT_EQ(strip->Flying(), 1);
    // Half a second of growing comes before the flight proper, whose length is the strip's own
    // setting. The checks look 0.1 seconds before this sum and then shortly after it.
    const float flight = 0.5f + strip->timeCollect;
    RunSeconds(flight - 0.1f);
    EXPECT_EQ(strip->Flying(), 1) << "still growing or on its way";
    ASSERT_TRUE(RunUntil([&] { return strip->Flying() == 0; }, 20));
    // The bounce starts at the landing, so a moment must pass before the scale has risen above 1.
    RunSeconds(0.05f);
    EXPECT_GT(entry->transform().LocalScale().x, 1.f) << "the entry bounces as the icon lands";
    EXPECT_EQ(VornExtension::PoolObjects::Ins()->QueuedCount("JumpIcon"), 1u) << "the icon went back";

    key->Collect(2);
    EXPECT_EQ(strip->items.size(), 1u) << "a second collection reuses the entry";
    // 1 collected before plus 2 now.
    EXPECT_EQ(Label(*entry), "3");
}

TEST_F(ItemStripTest, ConsumingCountsDownAndTheLastUnitTakesTheEntryBackToItsPool) {
    Start(2);
    // Cleared so that consuming really counts the two units down.
    key->InfinityQuantity = false;
    const InventoryItemUI* entry = strip->Find(*key);
    ASSERT_NE(entry, nullptr);
    // The pool may already hold spare entries, so the checks compare with this number instead of a
    // fixed one.
    const size_t spare = Spare();
    ASSERT_TRUE(key->Consume(1));
    EXPECT_EQ(Label(*entry), "1");
    EXPECT_EQ(strip->items.size(), 1u);
    // The second unit is the last: 2 becomes 1, then 0, and only at 0 does the entry leave the
    // strip.
    ASSERT_TRUE(key->Consume(1));
    EXPECT_TRUE(strip->items.empty());
    EXPECT_EQ(Spare(), spare + 1);

    key->Collect(1);
    EXPECT_EQ(Spare(), spare) << "the next collection takes the entry out again";
    EXPECT_EQ(strip->items.size(), 1u);
}

}  // namespace
