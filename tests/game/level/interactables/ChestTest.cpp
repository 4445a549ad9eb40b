#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/data/LockedFeatureData.h"
#include "game/level/interactables/Chest.h"
#include "game/level/interactables/ChestBombItem.h"
#include "game/level/interactables/ItemCreator.h"
#include "game/level/switches/TransformToggler.h"
#include "tests/game/level/interactables/InteractablesWorld.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float LidAngle = 110.f;  // degrees the lid turns up when open

// A chest in the player's reach (out of it when `outOfReach`), opened with the Open action. Its parts turn
// up by LidAngle about x in the given times.
struct ChestSite {
    ChestSite(InteractablesWorld& world, std::initializer_list<float> partTimes, bool outOfReach = false) {
        chest = &world.InReach<Chest>("Chest");
        if (outOfReach) chest->transform().SetPosition({0.f, InteractablesWorld::ReachY, 5.f});
        chest->ActionType = ActionType::Open;
        for (float seconds : partTimes) {
            GameObject* part = TestWorld::Child(chest->gameObject(), "Part" + std::to_string(parts.size()));
            auto* toggle = part->AddComponent<TransformToggler>();
            toggle->main = engine::Ref<engine::Transform>(&part->transform());
            toggle->timeOpen = seconds;
            toggle->openConfig.Angle = {-LidAngle, 0.f, 0.f};
            chest->toggles.emplace_back(toggle);
            parts.push_back(part);
        }
    }
    // How far the part has turned up, in degrees.
    float Opening(int part) const {
        return glm::degrees(glm::angle(parts[part]->transform().LocalRotation()));
    }

    // Something the chest holds: an item creator of the key lying inside it, waiting to be armed.
    ItemCreator& Holding(InteractablesWorld& world) {
        ItemCreator* inside = TestWorld::Child(chest->gameObject(), "Key")->AddComponent<ItemCreator>();
        inside->itemData = world.ItemOf("item_key");
        auto lock = std::make_shared<LockedFeatureData>();
        lock->ID = "chest_key";
        inside->lockData = lock;
        chest->insideItems.emplace_back(inside);
        return *inside;
    }

    Chest* chest = nullptr;
    std::vector<GameObject*> parts;
};

class ChestTest : public ::testing::Test, public InteractablesWorld {};

TEST_F(ChestTest, ItsContentsAreArmedWhenTheLastPartHasOpened) {
    ChestSite site(*this, {0.3f, 0.9f});
    ItemCreator& key = site.Holding(*this);
    ASSERT_TRUE(RunUntil([&] { return !site.chest->Interactable(); })) << "the player opens the chest";
    RunSeconds(0.6);
    EXPECT_NEAR(site.Opening(0), LidAngle, 0.5f) << "the first part is open";
    EXPECT_LT(site.Opening(1), LidAngle - 1.f) << "the second part still moves";
    EXPECT_FALSE(key.isActivated);
    ASSERT_TRUE(RunUntil([&] { return key.isActivated; }, 30));
    EXPECT_NEAR(site.Opening(1), LidAngle, 0.5f);
}

TEST_F(ChestTest, AChestWithoutPartsNeverArmsItsContents) {
    ChestSite site(*this, {});
    ItemCreator& key = site.Holding(*this);
    ASSERT_TRUE(RunUntil([&] { return !site.chest->Interactable(); }));
    RunSeconds(3.0);
    EXPECT_FALSE(key.isActivated);
}

TEST_F(ChestTest, AChestRestoredOpenShowsItsPartsOpenWithItsContentsUnarmed) {
    ChestSite site(*this, {0.3f}, true);
    ItemCreator& key = site.Holding(*this);
    site.chest->data = Saved("chest_1");
    site.chest->data->SetIsInteracted(true);
    engine.Tick();
    EXPECT_NEAR(site.Opening(0), LidAngle, 0.5f);
    RunSeconds(1.0);
    EXPECT_FALSE(key.isActivated);
}

// The bomb's trigger volume is around the player, who stands at the chest all along.
TEST_F(ChestTest, ATrappedChestKillsThePlayerWhoStaysAtItAfterOpeningItOnce) {
    ChestSite site(*this, {0.3f});
    engine::BoxCollider* volume = Volume("Bomb", {0.f, 1.f, 0.3f}, Vector3{2.f});
    auto* bomb = volume->gameObject().AddComponent<ChestBombItem>();
    site.chest->insideItems.emplace_back(bomb);
    // Held back from the chest while the bomb lies unarmed.
    player->SetIsActivated(false);
    RunSeconds(1.0);
    EXPECT_TRUE(player->IsAlive()) << "an unarmed bomb does nothing";

    player->SetIsActivated(true);
    ASSERT_TRUE(RunUntil([&] { return !site.chest->Interactable(); }));
    ASSERT_TRUE(RunUntil([&] { return !player->IsAlive(); }, 60)) << "blown up once the lid is open";
    EXPECT_TRUE(bomb->isExploded);
    EXPECT_FALSE(bomb->gameObject().ActiveSelf());

    player->Revive();
    RunSeconds(2.0);
    EXPECT_TRUE(player->IsAlive()) << "the bomb went off once";
    EXPECT_EQ(player->Deaths(), 1);
}

}  // namespace
