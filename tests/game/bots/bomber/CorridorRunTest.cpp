#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/bots/bomber/BomberBot.h"
#include "game/bots/bomber/BomberChaseState.h"
#include "game/player/PlayerP.h"
#include "tests/game/bots/support/BotArena.h"

namespace {

using engine::Vector3;

class CorridorRunTest : public BotArena {
  protected:
    // The arena's floor beyond the corridor's end stands in for the next room.
    CorridorRunTest() : room(&AddRoom("Rooms/World3/w3_room_4", true)) {}

    engine::GameObject* room;
};

TEST_F(CorridorRunTest, APlayerWhoKeepsGoingOutrunsEveryBomberItWakes) {
    const auto bombers = room->GetComponentsInChildren<BomberBot>(true);
    ASSERT_EQ(bombers.size(), 3u);
    int woken = 0;
    // Down the middle of the corridor and out at its end, into the next room's start.
    for (float z = 0.f; z <= 16.f; z += 2.f) {
        ASSERT_TRUE(WalkTo({0.f, 0.f, z})) << "held up at z = " << Position().z;
        ASSERT_TRUE(player->IsAlive()) << "caught at z = " << Position().z;
    }
    for (const BomberBot* bomber : bombers)
        if (!bomber->gameObject().ActiveSelf() || bomber->stateMachine->IsInState<BomberChaseState>())
            ++woken;
    EXPECT_EQ(woken, 3) << "every bomber came out after the player";
    // The bombers still running behind blow up alone.
    ASSERT_TRUE(WalkTo({0.f, 0.f, 28.f}, 0.35f, 300));
    EXPECT_TRUE(player->IsAlive());
    for (const BomberBot* bomber : bombers)
        EXPECT_FALSE(bomber->gameObject().ActiveSelf()) << bomber->gameObject().Path() << " is still running";
}

}  // namespace
