/*
 * Checks the tower room's content against the components that stand in it. The stair's treads must
 * lie where Sort() puts them and end level with the walkway, and the planters must stand on the
 * mesh with their zones and firing lanes clear of the start point. Both tests work on the room
 * that the fixture names to BotRoom, so they fail when either the room or the layout rule changes
 * without the other.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "game/bots/planter/PlanterBot.h"
#include "game/level/platforms/SpiralSortP.h"
#include "tests/game/bots/support/BotRoom.h"

namespace {

using engine::Vector3;

class PlanterTowerTest : public BotRoom {
  protected:
    PlanterTowerTest() : BotRoom("Rooms/World3/w3_room_6") {}
};

TEST_F(PlanterTowerTest, TheStairIsLaidOutAsItsSpiralSortLaysItAndClimbsToTheWalkwayInSteps) {
    const auto sorts = All<SpiralSortP>();
    ASSERT_EQ(sorts.size(), 1u);
    SpiralSortP& stair = *sorts.front();
    // Copied before Sort() places the treads; read afterwards, they would be compared with
    // themselves.
    std::vector<Vector3> authored;
    for (const engine::Transform* step : stair.transform().Children())
        authored.push_back(step->Find("Tread")->Position());
    stair.Sort();
    const auto& steps = stair.transform().Children();
    ASSERT_EQ(steps.size(), authored.size());
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_LT(glm::distance(steps[i]->Find("Tread")->Position(), authored[i]), 0.001f)
            << "step " << i + 1;

    // Each tread a step no higher than the player climbs, the last one level with the walkway.
    const float stepOffset = 0.3f;
    EXPECT_LE(stair.stepHeight, stepOffset);
    const engine::Transform& last = *steps.back()->Find("Tread");
    const engine::Transform& walkway = *room->transform().Find("Walkway");
    EXPECT_NEAR(last.Position().y + last.LocalScale().y / 2.f,
                walkway.Position().y + walkway.LocalScale().y / 2.f, 0.001f);
}

TEST_F(PlanterTowerTest, ThePlantersStandOnTheMeshAndWakeOnlyOnceThePlayerIsPastTheStart) {
    const auto planters = All<PlanterBot>();
    ASSERT_EQ(planters.size(), 3u);
    for (const PlanterBot* planter : planters) {
        SCOPED_TRACE(planter->gameObject().Path());
        EXPECT_TRUE(OnMesh(planter->transform().Position()));
        EXPECT_FALSE(InZone(*planter, StartPoint()));
        // The lane the seeds fly is clear of the start by more than a seed and a player.
        const Vector3 muzzle = planter->explorepoint->Position();
        const Vector3 along = planter->explorepoint->Forward();
        const Vector3 toStart = StartPoint() + Vector3{0.f, 0.9f, 0.f} - muzzle;
        // Taking away the part along the lane leaves the shortest offset from it. With along (0,
        // 0, 1) and toStart (2, 0, 7), across is (2, 0, 0), whose length 2 passes. The lane counts
        // as a line without ends, so a start behind the muzzle must be clear of it too.
        const Vector3 across = toStart - along * glm::dot(toStart, along);
        EXPECT_GT(glm::length(across), 1.5f);
    }
}

}  // namespace
