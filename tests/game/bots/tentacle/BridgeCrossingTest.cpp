#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/bots/tentacle/ChaseStateTentacle.h"
#include "game/bots/tentacle/TentacleBot.h"
#include "game/player/PlayerP.h"
#include "tests/game/bots/support/BotArena.h"

namespace {

using engine::Vector3;

class BridgeCrossingTest : public BotArena {
  protected:
    BridgeCrossingTest() : room(&AddRoom("Rooms/World3/w3_room_5")) {}

    engine::GameObject* room;
};

TEST_F(BridgeCrossingTest, TheMiddleOfTheDeckIsSafeWhileTheTentaclesStrikeAndItsSidesAreNot) {
    // Slowly down the middle, stopping by each tentacle long enough for it to strike.
    int awake = 0;
    for (float z = -2.f; z <= 9.f; z += 1.f) {
        ASSERT_TRUE(WalkTo({0.f, 0.f, z})) << "held up at z = " << Position().z;
        stick = engine::Vector2{0.f, 0.f};
        RunSeconds(1.f);
        for (const TentacleBot* t : room->GetComponentsInChildren<TentacleBot>())
            if (t->stateMachine->IsInState<ChaseStateTentacle>()) ++awake;
        ASSERT_TRUE(player->IsAlive()) << "caught at z = " << Position().z;
    }
    EXPECT_GT(awake, 0) << "the tentacles woke as the player went by";

    // The near side of the deck by the first tentacle is within its reach.
    Place(roomStart);
    const Vector3 near = room->transform().Find("TentacleNear/Bot")->Position();
    ASSERT_TRUE(WalkTo({-1.f, 0.f, -1.5f}));
    for (int frame = 0; frame < 240 && player->IsAlive(); ++frame)
        WalkTo({-1.f, 0.f, near.z}, 0.35f, 1);
    EXPECT_FALSE(player->IsAlive());
}

}  // namespace
