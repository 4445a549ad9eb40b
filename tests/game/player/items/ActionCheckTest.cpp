/*
 * Checks how the player acts by itself on interactable objects in its reach, and how such an
 * object starts from its saved data. Arrive() places a test object before the player, the physics
 * steps bring it into the reach, and the running frames then start and finish the action. The
 * object records what the hand held at the moment of use, since the item may be gone by the time
 * the test looks. Two parameterised suites cover items out of stock and saved starting states.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/data/InteractData.h"
#include "game/items/InteractableObject.h"
#include "tests/game/player/items/ItemsFixture.h"

namespace {

// Records its uses, what the hand held at each, and the state it was started in.
class TestInteractable : public InteractableObject {
  public:
    const char* TypeName() const override { return "TestInteractable"; }
    std::vector<std::string> heldAtUse;
    // Stays empty until Init runs, so "never started" can be told apart from "started unused".
    std::optional<bool> startState;
    std::function<std::string()> held;

  protected:
    // Asks for the held item at the moment of use. Without a `held` function the use is still
    // counted, with an empty string.
    void BeInteract(PlayerP&) override { heldAtUse.push_back(held ? held() : std::string()); }
    void Init(bool used) override { startState = used; }
};

class ActionCheckTest : public ItemsFixture {
  protected:
    // A solid object in front of the player, in its reach from the next physics step.
    TestInteractable& Arrive(const std::string& name, ActionType type,
                             std::shared_ptr<ItemData> item = nullptr) {
        engine::BoxCollider* box = Box(name, {0.f, 1.f, 1.1f}, {0.2f, 0.2f, 0.2f});
        auto* interactable = box->gameObject().AddComponent<TestInteractable>();
        interactable->ActionType = type;
        // A null item means that the object can be used with anything, or nothing, in the hand.
        interactable->RequireItem = std::move(item);
        interactable->mainCollider = engine::Ref<engine::Collider>(box);
        // Captures the fixture, so the function may be called only while the fixture lives.
        interactable->held = [this] { return HeldID(); };
        return *interactable;
    }
};

TEST_F(ActionCheckTest, TheLaterArrivalIsUsedFirstWithItsItemInHandThenTheFirstItemInStockComesBack) {
    ItemOf("item_key")->SetQuantity(1);
    ItemOf("item_apple")->SetQuantity(2);
    // Held still while both arrive one after the other (physics steps at its own rate).
    player->SetIsActivated(false);
    // The player is inactive, so the door is detected but not used. Waiting for a count of 1
    // before the chest is made fixes the order of arrival.
    TestInteractable& door = Arrive("Door", ActionType::Open);
    ASSERT_TRUE(RunUntil([&] { return reach->DetectedObjects().size() == 1u; }));
    TestInteractable& chest = Arrive("Chest", ActionType::Open, ItemOf("item_key"));
    auto saved = std::make_shared<InteractData>();
    saved->ID = "chest_1";
    chest.data = saved;
    ASSERT_TRUE(RunUntil([&] { return reach->DetectedObjects().size() == 2u; }));

    player->SetIsActivated(true);
    // One tick is enough to start the action: the player is busy and the key is in the hand, but
    // the use itself comes some frames later.
    engine.Tick();
    EXPECT_FALSE(player->CanAction());
    EXPECT_EQ(HeldID(), "item_key");
    EXPECT_TRUE(door.heldAtUse.empty());
    ASSERT_TRUE(RunUntil([&] { return !chest.heldAtUse.empty(); }));
    EXPECT_EQ(chest.heldAtUse, std::vector<std::string>{"item_key"});
    EXPECT_TRUE(saved->IsInteracted());
    EXPECT_EQ(ItemOf("item_key")->Quantity(), 0) << "one key used";
    EXPECT_FALSE(Hand().IsHoldingItem()) << "the last key leaves the hand";

    // With the key at 0, the apple is the first item in stock. The door needs no item, so it
    // simply records whatever the hand holds.
    ASSERT_TRUE(RunUntil([&] { return !door.heldAtUse.empty(); }));
    EXPECT_EQ(door.heldAtUse, std::vector<std::string>{"item_apple"})
        << "the end of the chest's action put the first item in stock in the hand";
    EXPECT_TRUE(RunUntil([&] { return player->CanAction(); }));
    // Both objects are still in reach, so these further frames would reveal a second use.
    engine.RunFrames(120);
    EXPECT_EQ(door.heldAtUse.size(), 1u) << "not offered again while it stays in reach";
    EXPECT_EQ(chest.heldAtUse.size(), 1u);
}

struct StockCase {
    const char* name;
    const char* item;
    bool infinite;
};
// GoogleTest calls this to describe the parameter in its messages; otherwise it would print the
// struct's raw bytes.
void PrintTo(const StockCase& c, std::ostream* os) {
    *os << c.name;
}

class OutOfStockTest : public ActionCheckTest, public ::testing::WithParamInterface<StockCase> {};

// Only the stored quantity counts, so an item of infinite quantity that was never collected is no key either.
TEST_P(OutOfStockTest, AnObjectNeedingAnItemOutOfStockIsNeverActedOn) {
    const StockCase& c = GetParam();
    // Guards the premise: if the catalogue's flag differed from the case, the test would pass
    // without covering what its name says.
    ASSERT_EQ(ItemOf(c.item)->InfinityQuantity, c.infinite);
    TestInteractable& chest = Arrive("Chest", ActionType::Open, ItemOf(c.item));
    engine.RunFrames(120);
    EXPECT_TRUE(chest.heldAtUse.empty());
    EXPECT_TRUE(player->CanAction());
    // The chest was in reach all along, so it was left alone because of the stock and not because
    // the player never met it.
    EXPECT_EQ(reach->DetectedObjects().size(), 1u);
    EXPECT_FALSE(Hand().IsHoldingItem());
}

INSTANTIATE_TEST_SUITE_P(Stock, OutOfStockTest,
                         ::testing::Values(StockCase{"Finite", "item_key", false},
                                           StockCase{"Infinite", "item_torch", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// `usedBefore` counts only when `hasData` is true. WithoutData sets it to true and still expects
// an unused start.
struct StartCase {
    const char* name;
    bool hasData;
    bool usedBefore;
    bool startState;
};
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class SavedStateTest : public ActionCheckTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(SavedStateTest, AnObjectStartsInItsSavedState) {
    const StartCase& c = GetParam();
    auto* box = Box("Box", {5.f, 0.5f, 5.f}, {1.f, 1.f, 1.f})->gameObject().AddComponent<TestInteractable>();
    if (c.hasData) {
        box->data = std::make_shared<InteractData>();
        box->data->ID = "box_1";
        // The data must be complete before the tick below, because that is when the object starts
        // and reads it.
        box->data->SetIsInteracted(c.usedBefore);
    }
    engine.Tick();
    // An empty optional equals neither true nor false, so this also fails if Init never ran.
    EXPECT_EQ(box->startState, c.startState);
}

INSTANTIATE_TEST_SUITE_P(Starts, SavedStateTest,
                         ::testing::Values(StartCase{"UsedBefore", true, true, true},
                                           StartCase{"Fresh", true, false, false},
                                           StartCase{"WithoutData", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
