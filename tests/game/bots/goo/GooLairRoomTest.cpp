#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "game/bots/goo/ChaseStateGoo.h"
#include "game/bots/goo/GooBot.h"
#include "game/player/PlayerP.h"
#include "tests/game/bots/eye/BotPrefabWorld.h"

using engine::Vector3;

namespace {

// World 3's goo lair, played alone: the next room's floor is stood in for beyond its far edge.
class GooLairRoomTest : public BotPrefabWorld {
  protected:
    GooLairRoomTest() {
        room = &LoadRoom("Rooms/World3/w3_room_8");
        Box("NextRoomFloor", {0.f, -1.f, 12.5f}, {16.f, 2.f, 5.f});
        goo = room->GetComponentInChildren<GooBot>();
        bridge = &room->transform().Find("Bridge")->gameObject();
        alarm = PlayerP::OnTrigger.Add([this] { ++alarms; });
        engine.RunFrames(2);
    }

    bool GooAwake() const { return goo->stateMachine->IsInState<ChaseStateGoo>(); }

    // Walks the waypoints in turn; false as soon as one is not reached (the player died or was held).
    bool Walk(const std::vector<Vector3>& waypoints) {
        for (const Vector3& point : waypoints) {
            if (!WalkTo(point, [this] { return GooAwake(); })) return false;
            // The press of the bridge's button holds the player for a moment.
            if (!bridge->ActiveSelf()) engine.RunFrames(20);
        }
        return true;
    }

    engine::GameObject* room = nullptr;
    GooBot* goo = nullptr;
    engine::GameObject* bridge = nullptr;
    int alarms = 0;
    engine::Subscription alarm;
};

// Left of the start, up the corridor along the wall, right of the first brain ball and left of the second,
// into the button, over the bridge it runs out and on to the doorway: the goo sleeps through it all.
TEST_F(GooLairRoomTest, TheCorridorWayPastTheBrainBallsAndOverTheBridgeLetsTheGooSleep) {
    EXPECT_FALSE(bridge->ActiveSelf());
    ASSERT_TRUE(Walk({{-5.5f, 0.f, -3.7f}, {-5.5f, 0.f, 1.f}, {-6.6f, 0.f, 1.f}, {-6.6f, 0.f, 3.6f}}));
    RunUntil([&] { return bridge->ActiveSelf(); }, 60);
    ASSERT_TRUE(Walk({{-5.1f, 0.f, 4.2f}, {-5.1f, 0.f, 10.6f}, {0.f, 0.f, 11.5f}}));

    EXPECT_TRUE(player->IsAlive());
    EXPECT_FALSE(GooAwake());
    EXPECT_EQ(alarms, 0);
}

TEST_F(GooLairRoomTest, CuttingAcrossTheOpenLairWakesTheGooWhichSwallowsThePlayer) {
    WalkTo({0.f, 0.f, 5.f});
    EXPECT_TRUE(GooAwake());
    player->StopMove();
    RunUntil([&] { return !player->IsAlive(); }, 600);
    EXPECT_TRUE(services.Opened("FlashGUI"));
}

TEST_F(GooLairRoomTest, WithoutTheBridgeTheSlimeTrenchKills) {
    PlacePlayer({-5.1f, 0.f, 5.2f});
    engine.RunFrames(5);
    WalkTo({-5.1f, 0.f, 8.f});
    RunUntil([&] { return !player->IsAlive(); }, 180);
    EXPECT_FALSE(GooAwake());
}

}  // namespace
