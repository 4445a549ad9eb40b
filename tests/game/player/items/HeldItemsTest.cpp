/*
 * Follows an item from being collected to being held, dropped, swapped or sent back to its pool.
 * Three things have to agree along the way: the object in the hand, the stored quantity, and the
 * saved holding ID from which a new model's hand is filled. Changes to the hand go through the
 * player, the hand or the graphic, and each test then compares these three. Picking up is a timed
 * action, so those checks run frames until its moment comes.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/player/presentation/ActionType.h"
#include "tests/game/player/items/ItemsFixture.h"
#include "tests/support/ExpectVector.h"

namespace {

using HeldItemsTest = ItemsFixture;

TEST_F(HeldItemsTest, CollectingAddsAUnitAndHoldsTheItemInItsHoldPose) {
    Item& apple = Spawn("item_apple");
    player->Collect(apple);
    EXPECT_EQ(ItemOf("item_apple")->Quantity(), 1);
    EXPECT_EQ(Hand().HoldingItem(), &apple);
    // The item hangs from the hand's transform, so its hold pose is a local position and moves
    // with the hand.
    EXPECT_EQ(apple.transform().Parent(), &Hand().transform());
    ExpectNear(apple.transform().LocalPosition(), apple.holdConfig.Position);
    EXPECT_EQ(Items().HoldingID(), "item_apple");

    // A second item takes the hand; the first goes back to its pool.
    Item& key = Spawn("item_key");
    player->Collect(key);
    // `apple` can still be read after leaving the hand, because the item is returned to its pool
    // and not destroyed.
    EXPECT_TRUE(apple.IsInPool());
    EXPECT_EQ(HeldID(), "item_key");
    EXPECT_EQ(Items().HoldingID(), "item_key");
    EXPECT_EQ(ItemOf("item_key")->Quantity(), 1);

    Hand().Clear();
    EXPECT_TRUE(key.IsInPool());
    EXPECT_FALSE(Hand().IsHoldingItem());
    EXPECT_EQ(Items().HoldingID(), "");

    // An empty hand leaves a saved item alone: it is what a first model brings back.
    Items().SetHoldingID("item_torch");
    Hand().Clear();
    EXPECT_EQ(Items().HoldingID(), "item_torch");
}

TEST_F(HeldItemsTest, DroppingFreesTheItemWhereItFallsAndEmptiesTheHand) {
    Item& key = Spawn("item_key");
    player->Collect(key);
    Hand().Drop({2.f, 0.f, 1.f});
    EXPECT_FALSE(Hand().IsHoldingItem());
    EXPECT_FALSE(key.IsInPool());
    EXPECT_EQ(key.transform().Parent(), nullptr);
    // The item lands at the given point plus its own free offset, now in world space, since it no
    // longer has a parent.
    ExpectNear(key.transform().Position(), engine::Vector3{2.f, 0.f, 1.f} + key.freeConfig.Position);
    ExpectNear(key.transform().LocalScale(), key.freeConfig.Scale);
    EXPECT_EQ(Items().HoldingID(), "") << "what lies on the floor is not in the hand at the next launch";
}

TEST_F(HeldItemsTest, APickUpWaitsForAFreeHandAndTakesTheItemAtTheActionsMoment) {
    ASSERT_NE(graphic->TryHold(ItemOf("item_torch").get()), nullptr);
    Item& apple = Spawn("item_apple");
    player->Action(ActionType::Attack, nullptr);
    // A refused pick-up must change nothing: the torch stays in the hand.
    EXPECT_FALSE(player->PickUp(apple, &apple.transform())) << "busy with the attack";
    EXPECT_EQ(HeldID(), "item_torch");
    ASSERT_TRUE(RunUntil([&] { return player->CanAction(); }));

    std::vector<std::string> finishes;
    // The callback notes the held item at the instant it runs, which shows whether collecting came
    // before or after it.
    ASSERT_TRUE(player->PickUp(apple, &apple.transform(), [&] { finishes.push_back(HeldID()); }));
    EXPECT_FALSE(Hand().IsHoldingItem()) << "the hand empties at once";
    // Starting the pick-up empties the hand but adds nothing yet; the unit is counted when the
    // item is taken.
    EXPECT_EQ(ItemOf("item_apple")->Quantity(), 0);
    EXPECT_FALSE(player->PickUp(apple, nullptr)) << "one pick-up at a time";

    ASSERT_TRUE(RunUntil([&] { return !finishes.empty(); }));
    EXPECT_FALSE(player->CanAction()) << "taken at the clip's moment, inside the lock";
    EXPECT_EQ(finishes, std::vector<std::string>{"item_apple"}) << "collected before the caller hears of it";
    EXPECT_EQ(ItemOf("item_apple")->Quantity(), 1);
    EXPECT_TRUE(RunUntil([&] { return player->CanAction(); }));
    // Checked again after the lock has ended, so a second call at the end of the action would be
    // caught.
    EXPECT_EQ(finishes.size(), 1u);
}

TEST_F(HeldItemsTest, ASkinChangeSendsTheHeldItemBackAndLeavesTheNewHandEmpty) {
    Item& key = Spawn("item_key");
    player->Collect(key);
    // A held item is cleared with its old model, and its saved ID with it, so the new model finds
    // nothing to bring back.
    graphic->ChangeModel(mint.get());
    EXPECT_TRUE(key.IsInPool());
    EXPECT_FALSE(Hand().IsHoldingItem());
    EXPECT_EQ(Items().HoldingID(), "");
}

struct SavedItemCase {
    const char* name;
    const char* savedID;
    bool holdable;
    const char* held;  // empty: nothing in the new hand
};
void PrintTo(const SavedItemCase& c, std::ostream* os) {
    *os << c.name;
}

class SavedItemTest : public ItemsFixture, public ::testing::WithParamInterface<SavedItemCase> {};

// The berry model's hand is empty, so the next model is dressed as at start-up.
TEST_P(SavedItemTest, AModelAfterAnEmptyHandHoldsTheSavedItemIfHoldable) {
    const SavedItemCase& c = GetParam();
    // The hand is empty here, so changing the model does not wipe this ID as it would with an item
    // held.
    Items().SetHoldingID(c.savedID);
    // An unknown or empty ID has no data to mark, so `holdable` has no effect in those two cases.
    if (std::shared_ptr<ItemData> saved = Items().GetData(c.savedID)) saved->Holdable = c.holdable;
    graphic->ChangeModel(mint.get());
    EXPECT_EQ(HeldID(), c.held);
}

INSTANTIATE_TEST_SUITE_P(Saved, SavedItemTest,
                         ::testing::Values(SavedItemCase{"Holdable", "item_key", true, "item_key"},
                                           SavedItemCase{"NotHoldable", "item_key", false, ""},
                                           SavedItemCase{"UnknownID", "item_gone", true, ""},
                                           SavedItemCase{"NothingSaved", "", true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeldItemsTest, TheFirstItemInStockGoesInTheHandAndNoneForgetsTheSavedItem) {
    ItemOf("item_apple")->SetQuantity(2);
    ItemOf("item_torch")->SetQuantity(1);
    // Despite the method's name, the choice is fixed: the key has no stock and is passed over, and
    // the apple comes before the torch.
    graphic->HoldRandomItem();
    EXPECT_EQ(HeldID(), "item_apple") << "catalogue order: key, apple, torch";

    // Clearing has to come first, because clearing a held item also wipes the saved ID that the
    // next line sets.
    Hand().Clear();
    Items().SetHoldingID("item_key");
    ItemOf("item_apple")->SetQuantity(0);
    ItemOf("item_torch")->SetQuantity(0);
    graphic->HoldRandomItem();
    EXPECT_FALSE(Hand().IsHoldingItem());
    // With nothing in stock, even the ID saved just before is dropped, unlike Clear() on an empty
    // hand, which keeps it.
    EXPECT_EQ(Items().HoldingID(), "");
}

}  // namespace
