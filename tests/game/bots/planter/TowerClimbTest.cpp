#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/bots/planter/PlanterBot.h"
#include "game/level/platforms/SpiralSortP.h"
#include "game/player/PlayerP.h"
#include "tests/game/bots/support/BotArena.h"

namespace {

using engine::Vector3;

// The planter tower with a walking player and its planters asleep for good: the climb alone.
class TowerClimbTest : public BotArena {
  protected:
    TowerClimbTest() : room(&AddRoom("Rooms/World3/w3_room_6")) {
        for (PlanterBot* planter : room->GetComponentsInChildren<PlanterBot>(true))
            planter->gameObject().SetActive(false);
    }

    engine::GameObject* room;
};

TEST_F(TowerClimbTest, AWalkingPlayerClimbsTheSpiralStairToTheWalkwayAndCrossesTheWall) {
    const SpiralSortP& stair = *room->GetComponentInChildren<SpiralSortP>();
    std::vector<Vector3> treads;
    for (const engine::Transform* step : stair.transform().Children())
        treads.push_back(step->Find("Tread")->Position());

    // From the start round the outside of the stair to its foot, then up one tread after the other.
    // The stair is climbed the way it turns: the first tread is met from the side, under the last ones.
    const Vector3 centre = stair.transform().Position();
    const auto around = [&](float degrees, float radius) {
        const float a = glm::radians(degrees);
        return centre + Vector3{std::sin(a), 0.f, std::cos(a)} * radius;
    };
    ASSERT_TRUE(WalkTo(centre + Vector3{3.8f, 0.f, -2.7f}));
    ASSERT_TRUE(WalkTo(centre + Vector3{3.8f, 0.f, 1.7f}));
    ASSERT_TRUE(WalkTo(around(29.f, 3.5f)));
    ASSERT_TRUE(WalkTo(around(-5.f, 3.1f)));
    ASSERT_TRUE(WalkTo(around(-12.f, 1.4f)));
    for (size_t i = 0; i < treads.size(); ++i)
        ASSERT_TRUE(WalkTo(treads[i])) << "stuck below tread " << i + 1 << " at " << Position().x << ", "
                                       << Position().y << ", " << Position().z;
    const engine::Transform& walkway = *room->transform().Find("Walkway");
    const float top = walkway.Position().y + walkway.LocalScale().y / 2.f;
    EXPECT_NEAR(Position().y, top, 0.15f) << "level with the walkway";

    // Along the walkway, over the wall and down the far stair to the floor.
    ASSERT_TRUE(WalkTo(walkway.Position() + Vector3{0.f, 0.f, walkway.LocalScale().z / 2.f}));
    ASSERT_TRUE(WalkTo({walkway.Position().x, 0.f, 9.6f}));
    stick = engine::Vector2{0.f, 0.f};
    engine.RunFrames(30);
    EXPECT_NEAR(Position().y, 0.f, 0.15f);
    EXPECT_TRUE(player->IsAlive());
}

}  // namespace
