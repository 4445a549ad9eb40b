#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/bots/eye/EyeMonsterBot.h"
#include "game/player/PlayerP.h"
#include "tests/game/bots/eye/BotPrefabWorld.h"

using engine::Vector3;

namespace {

// World 3's eye-monster hall, played alone: the next room's floor is stood in for beyond its gate.
class EyeHallRoomTest : public BotPrefabWorld {
  protected:
    EyeHallRoomTest() {
        room = &LoadRoom("Rooms/World3/w3_room_7");
        Box("NextRoomFloor", {0.f, -1.f, 12.5f}, {16.f, 2.f, 5.f});
        eyeA = room->transform().Find("EyeA")->gameObject().GetComponent<EyeMonsterBot>();
        eyeB = room->transform().Find("EyeB")->gameObject().GetComponent<EyeMonsterBot>();
        gateOpen = &room->transform().Find("Gate/Open")->gameObject();
        engine.RunFrames(2);
    }

    // What a player watches for: the eye's burning floor going dark again, which leaves the longest time
    // before the next burn.
    void WaitForTheBurnToEnd(const EyeMonsterBot& eye) {
        RunUntil([&] { return eye.IsZoneDeadly() || !player->IsAlive(); }, 900);
        RunUntil([&] { return !eye.IsZoneDeadly() || !player->IsAlive(); }, 300);
    }

    engine::GameObject* room = nullptr;
    EyeMonsterBot* eyeA = nullptr;
    EyeMonsterBot* eyeB = nullptr;
    engine::GameObject* gateOpen = nullptr;
};

// Crossing each band right after its burn ends, with the gate's button pressed from the safe strip between
// them, gets through the hall without a death, whatever the eyes draw for their warnings.
TEST_F(EyeHallRoomTest, CrossingEachBandAsItsBurnEndsAndPressingTheGateButtonGetsThrough) {
    EXPECT_FALSE(gateOpen->ActiveSelf());
    ASSERT_TRUE(WalkTo({0.f, 0.f, -1.3f}));
    WaitForTheBurnToEnd(*eyeA);
    ASSERT_TRUE(WalkTo({0.f, 0.f, 3.75f}));
    EXPECT_FALSE(gateOpen->ActiveSelf());
    ASSERT_TRUE(WalkTo({1.f, 0.f, 3.75f}));
    RunUntil([&] { return gateOpen->ActiveSelf(); }, 60);
    ASSERT_TRUE(WalkTo({0.f, 0.f, 3.75f}));
    WaitForTheBurnToEnd(*eyeB);
    ASSERT_TRUE(WalkTo({0.f, 0.f, 11.f}));

    EXPECT_TRUE(player->IsAlive());
    EXPECT_FALSE(services.Opened("FlashGUI"));
}

}  // namespace
