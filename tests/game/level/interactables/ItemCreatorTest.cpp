/*
 * Follows a key from its creator to the player's hand, within one launch and across two. The
 * relaunch test takes the key in a world on a store file, destroys that world and builds another
 * on the same file, where nothing may be placed or hinted. The parameterized test runs on a fresh
 * store and listens for the unlock event to learn when the key was taken and whether the player
 * was acting then. In both, the player is moved straight into the creator's trigger volume.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/Time.h"
#include "game/data/LockedFeatureData.h"
#include "game/level/interactables/ItemCreator.h"
#include "game/player/presentation/ActionType.h"
#include "tests/game/level/interactables/InteractablesWorld.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The action lock of the Click action, in game seconds.
constexpr float ClickLock = 1.f;

// A creator of the key 3 m to the player's right, armed from its start, with its hint and a trigger volume
// of side 2 the player walks into.
struct KeyCreator {
    explicit KeyCreator(InteractablesWorld& world) {
        engine::BoxCollider* volume = TestWorld::Volume("KeyCreator", at, Vector3{2.f});
        creator = volume->gameObject().AddComponent<ItemCreator>();
        creator->autoActivate = true;
        creator->itemData = world.ItemOf("item_key");
        auto lock = std::make_shared<LockedFeatureData>();
        // Each launch builds a new lock object, so this ID is what ties the second creator to the
        // state the first one saved.
        lock->ID = "key_creator_1";
        creator->lockData = lock;
        guide = TestWorld::Child(volume->gameObject(), "Guide");
        creator->guide = engine::Ref<GameObject>(guide);
    }

    // The items lying under the creator.
    int Placed() const {
        // The guide is a child too but carries no Item, so it does not count; neither does an item
        // that is inactive or has moved to another parent.
        int count = 0;
        for (const engine::Transform* child : creator->transform().Children())
            if (const Item* item = child->gameObject().GetComponent<Item>();
                item && item->gameObject().ActiveSelf())
                ++count;
        return count;
    }

    Vector3 at{3.f, 1.f, 0.f};
    ItemCreator* creator = nullptr;
    GameObject* guide = nullptr;
};

TEST(ItemCreatorRelaunchTest, AnItemCollectedInAnEarlierLaunchIsNotPlacedAgainNorHinted) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "ItemCreatorRelaunch";
    std::filesystem::remove_all(folder);
    const std::filesystem::path store = folder / "prefs.db";
    {
        // This world and its creator end with the block, before the second world opens the same
        // store.
        InteractablesWorld launch(store);
        KeyCreator key(launch);
        launch.engine.Tick();
        EXPECT_EQ(key.Placed(), 1);
        EXPECT_TRUE(key.guide->ActiveSelf());
        // The volume's centre is 1 m up, so the subtraction puts the player at (3, 0, 0).
        launch.player->SetPosition(key.at - Vector3{0.f, 1.f, 0.f}, engine::EulerToRotation(Vector3{0.f}));
        ASSERT_TRUE(launch.RunUntil([&] { return key.creator->lockData->IsUnlocked(); }, 60));
        EXPECT_EQ(launch.Held(), key.creator->createdItem.Get()) << "the placed key is in the hand";
        EXPECT_EQ(key.Placed(), 0);
        EXPECT_FALSE(key.guide->ActiveSelf());
    }
    InteractablesWorld relaunch(store);
    KeyCreator key(relaunch);
    relaunch.engine.Tick();
    EXPECT_EQ(key.Placed(), 0);
    EXPECT_FALSE(key.creator->createdItem);
    EXPECT_FALSE(key.guide->ActiveSelf());
}

struct TakeCase {
    const char* name;
    bool needCollectAction;
    // The character is in the middle of a click when it arrives.
    bool busy;
};
void PrintTo(const TakeCase& c, std::ostream* os) {
    *os << c.name;
}

class ItemCreatorTakeTest : public ::testing::Test,
                            public InteractablesWorld,
                            public ::testing::WithParamInterface<TakeCase> {
  protected:
    // Built after the world base, which loads the catalogue that ItemOf reads.
    KeyCreator key{*this};
};

TEST_P(ItemCreatorTakeTest, TheKeyGoesToTheHandOnceWithTheActionWhenOneIsNeeded) {
    const TakeCase& c = GetParam();
    // Set before the first frame the creator lives through.
    key.creator->needCollectAction = c.needCollectAction;
    engine.Tick();
    std::optional<float> unlockedAt;
    bool actingAtUnlock = false;
    // Declared after the locals its callback captures by reference, so it is destroyed before
    // them. Both values are read inside the callback, because the action may be over by the time
    // RunUntil returns.
    [[maybe_unused]] const auto watch = LockedFeatureData::OnUnlocked.Add([&](const std::string& id) {
        if (id != "key_creator_1") return;
        unlockedAt = engine::Time::GameTime();
        actingAtUnlock = !player->CanAction();
    });
    // The click starts before the move and no frame runs in between, so the player arrives while
    // still busy.
    if (c.busy) player->Action(ActionType::Click, nullptr);
    const float arrival = engine::Time::GameTime();
    player->SetPosition(key.at - Vector3{0.f, 1.f, 0.f}, engine::EulerToRotation(Vector3{0.f}));
    ASSERT_TRUE(RunUntil([&] { return unlockedAt.has_value(); }, 180));
    EXPECT_EQ(actingAtUnlock, c.needCollectAction)
        << "taken at the Item action's moment only when one is needed";
    EXPECT_EQ(Held(), key.creator->createdItem.Get());
    EXPECT_EQ(ItemOf("item_key")->Quantity(), 1);
    EXPECT_FALSE(key.guide->ActiveSelf());
    if (c.busy) {
        EXPECT_GE(*unlockedAt - arrival, ClickLock) << "taken once the click had ended";
    }
    // The player is left at the creator, so a second take would raise the quantity to 2.
    RunSeconds(2.0);
    EXPECT_EQ(ItemOf("item_key")->Quantity(), 1) << "taken once";
}

INSTANTIATE_TEST_SUITE_P(Ways, ItemCreatorTakeTest,
                         ::testing::Values(TakeCase{"AtOnce", false, false},
                                           TakeCase{"WithTheAction", true, false},
                                           TakeCase{"AfterTheClickEnds", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
