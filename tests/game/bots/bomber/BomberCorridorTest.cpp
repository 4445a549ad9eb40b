#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"
#include "game/bots/bomber/BomberBot.h"
#include "tests/game/bots/support/BotRoom.h"

namespace {

using engine::Vector3;

class BomberCorridorTest : public BotRoom {
  protected:
    BomberCorridorTest() : BotRoom("Rooms/World3/w3_room_4") {}
};

TEST_F(BomberCorridorTest, EachBomberWaitsOnTheMeshAndWakesOnlyOnceThePlayerHasWalkedOnFromTheStart) {
    const auto bombers = All<BomberBot>();
    ASSERT_EQ(bombers.size(), 3u);
    // Two metres of walking from the start wake nobody: a player arriving is never blown up at once.
    const Vector3 start = StartPoint();
    const Vector3 walkedOn = start + Vector3{0.f, 0.f, 2.f};
    for (const BomberBot* bomber : bombers) {
        SCOPED_TRACE(bomber->gameObject().Path());
        const Vector3 post = bomber->waitPoint->Position();
        EXPECT_TRUE(OnMesh(post));
        EXPECT_FALSE(InZone(*bomber, start));
        EXPECT_FALSE(InZone(*bomber, walkedOn));
        // Its run reaches the corridor, and the corridor reaches the start: nothing seals a bomber in.
        engine::NavMeshPath path;
        ASSERT_TRUE(engine::NavMesh::CalculatePath(post, start, engine::NavMesh::AllAreas, path));
        EXPECT_EQ(path.status, engine::NavMeshPathStatus::Complete);
    }
}

}  // namespace
