#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "game/flow/GameConfigsP.h"
#include "game/flow/Services.h"
#include "game/player/movement/PlayerMoveConfigsP.h"
#include "tests/game/bots/monster/MonsterWorld.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// The monster room alone, at the origin, around the player of the game's own movement and view settings: it
// starts at the room's checkpoint and is steered with the stick, the way a person plays (the view's yaw is 0,
// so the stick's x and y are the world's x and z), its reach in front of the turning character.
class MonsterRoomTest : public ::testing::Test, public InteractablesWorld {
  protected:
    MonsterRoomTest() {
        player->moveConfigs = engine::Resources::LoadAsset<PlayerMoveConfigsP>("Datas/PlayerMoveConfigs");
        gameplay->configs = engine::Resources::LoadAsset<GameConfigsP>("Datas/GameConfigs");
        player->ToggleView(true);
        // The reach turns with the character, as on the game's player.
        reach->transform().SetParent(&graphic->transform(), false);
        reach->transform().SetLocalPosition({0.f, 0.9f, 0.7f});
        engine::GameObject* prefab = engine::Resources::LoadPrefab("Rooms/World3/w3_room_9");
        EXPECT_NE(prefab, nullptr);
        room = engine::Instantiate(*prefab);
        monster = room->GetComponentInChildren<Monster>();
        // Reaching the room's checkpoint opens the stage-clear screen, closed as its Next button does.
        player->SetPosition({0.f, 0.f, -8.f}, engine::IdentityRotation);
        EXPECT_TRUE(RunUntil([] { return engine::Time::TimeScale() == 0.f; }, 60));
        Services::CloseScreen("CheckPointGUI");
        EXPECT_TRUE(RunUntil([] { return engine::Time::TimeScale() == 1.f; }, 60));
    }

    // Walks toward (x, z) until within 0.3 m of it, for at most `seconds`; false when it did not get there.
    bool WalkTo(float x, float z, double seconds = 8.0) {
        const int frames = static_cast<int>(seconds * engine.Settings().fps);
        for (int frame = 0; frame < frames; ++frame) {
            const Vector3 at = Position();
            const Vector2 way{x - at.x, z - at.z};
            if (glm::length(way) < 0.3f) {
                stick = Vector2{0.f};
                return true;
            }
            stick = glm::normalize(way);
            engine.Tick();
        }
        stick = Vector2{0.f};
        return false;
    }
    // Holds the stick in one direction for `seconds`.
    void Push(Vector2 direction, double seconds) {
        stick = direction;
        RunSeconds(seconds);
        stick = Vector2{0.f};
    }
    int Stock(const char* id) const { return ItemOf(id)->Quantity(); }

    engine::GameObject* room = nullptr;
    Monster* monster = nullptr;
};

TEST_F(MonsterRoomTest, TheMonsterBlocksTheWayOnUntilItsThreeFoodsFoundInTheRoomAreBroughtToIt) {
    ASSERT_NE(monster, nullptr);
    EXPECT_TRUE(monster->ContentProblems().empty());
    EXPECT_FALSE(WalkTo(0.f, 9.f, 4.0));
    EXPECT_LT(Position().z, 6.f) << "neither the monster nor its door let anyone by";

    // The fish, on the ledge along the left wall: walk into the ledge and pull up onto it.
    ASSERT_TRUE(WalkTo(-4.6f, -1.8f));
    Push({-1.f, 0.f}, 1.5);
    EXPECT_GT(Position().y, 1.5f) << "up on the ledge";
    ASSERT_TRUE(WalkTo(-6.4f, -1.8f));
    ASSERT_TRUE(RunUntil([&] { return Stock("item_fish") == 1; }, 60));
    ASSERT_TRUE(WalkTo(-3.5f, -1.8f));

    // The cheese, in the nook of the right wall: the crate at its mouth breaks when walked into.
    ASSERT_TRUE(WalkTo(4.5f, -3.5f));
    Push({1.f, 0.f}, 1.5);
    EXPECT_FALSE(room->transform().Find("NookCrate")->gameObject().ActiveSelf()) << "smashed";
    ASSERT_TRUE(WalkTo(6.9f, -3.5f));
    ASSERT_TRUE(RunUntil([&] { return Stock("item_cheese") == 1; }, 60));
    ASSERT_TRUE(WalkTo(4.0f, -3.5f));

    // The drumstick, on the tower by the right wall: up its ladder and over the top edge.
    ASSERT_TRUE(WalkTo(4.8f, 1.5f));
    Push({1.f, 0.f}, 3.0);
    EXPECT_GT(Position().y, 3.3f) << "on top of the tower";
    ASSERT_TRUE(WalkTo(6.9f, 1.5f));
    ASSERT_TRUE(RunUntil([&] { return Stock("item_drumstick") == 1; }, 60));
    ASSERT_TRUE(WalkTo(3.0f, 1.5f));
    ASSERT_TRUE(player->IsAlive()) << "the way down hurts nobody";

    // Fed, it smashes its door and steps aside: the way on is open.
    ASSERT_TRUE(WalkTo(0.f, 2.0f));
    ASSERT_TRUE(RunUntil([&] { return !monster->NeedEat(); }, 900));
    ASSERT_TRUE(RunUntil([&] { return !monster->door->gameObject().ActiveSelf(); }, 900));
    ASSERT_TRUE(
        RunUntil([&] { return monster->animator->CurrentState() == MonsterAnimationState::Idle; }, 900));
    EXPECT_TRUE(WalkTo(0.f, 9.f)) << "through the doorway";
}

}  // namespace
