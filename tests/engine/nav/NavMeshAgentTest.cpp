/*
 * Walks agents across the walled test floor and checks what bot code reads from them: position,
 * velocity, path and remaining distance. A test adds an agent, gives it a destination and runs
 * frames, since walking happens in the engine's ticks. The results of SetDestination, Warp and
 * SetEnabled are checked right after the call, before another frame runs. Durations are counted in
 * frames, 60 to a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/app/ModuleTypes.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/resources/Instantiate.h"
#include "tests/engine/nav/NavTestWorld.h"

using engine::NavMesh;
using engine::NavMeshAgent;
using engine::NavMeshPath;
using engine::Vector3;

namespace {

class NavMeshAgentTest : public NavTestWorld {
  protected:
    NavMeshAgentTest() { BuildLevel(); }

    // The wall spans x from -0.5 to 0.5 and reaches the floor's north edge, so no northern limit
    // is needed. Only the agent's centre is tested.
    static bool InsideWall(Vector3 p) { return std::fabs(p.x) < 0.5f && p.z > kWallSouthEnd; }
    static float Speed(const NavMeshAgent& agent) { return glm::length(agent.Velocity()); }
};

TEST_F(NavMeshAgentTest, ReachesADestinationAroundTheWallAndStopsWithinItsStoppingDistance) {
    NavMeshAgent* agent = AddAgent("Guard", {-5.f, 0.f, 5.f});
    agent->stoppingDistance = 1.5f;
    const Vector3 goal{5.f, 0.f, 5.f};
    ASSERT_TRUE(agent->IsOnNavMesh());
    ASSERT_TRUE(agent->SetDestination(goal));
    EXPECT_TRUE(agent->HasPath());
    EXPECT_FALSE(agent->PathPending());
    NavMeshPath path;
    // A separate query gives the length to compare with. The straight line is 10 m, but the way
    // around the wall's south end is roughly 26 m: two legs of about 12 m and 2 m past the wall.
    ASSERT_TRUE(NavMesh::CalculatePath({-5.f, 0.f, 5.f}, goal, NavMesh::AllAreas, path));
    const float length = NavMesh::PathLength(path);
    EXPECT_NEAR(agent->RemainingDistance(), length, 0.2f);
    EXPECT_LT(Flat(agent->Destination(), goal), 0.05f);

    const float startTime = engine::Time::GameTime();
    bool crossedTheWall = false;
    const bool stopped = RunUntil(
        [&] {
            crossedTheWall |= InsideWall(agent->transform().Position());
            // Both conditions are needed: an agent that has not set off yet is slow too, but still
            // far from its goal.
            return agent->RemainingDistance() <= agent->stoppingDistance + 0.1f && Speed(*agent) < 0.01f;
        },
        30 * 60);  // 30 seconds
    ASSERT_TRUE(stopped);
    EXPECT_FALSE(crossedTheWall);
    // Walking the path at top speed takes at least its length over that speed.
    EXPECT_GE(engine::Time::GameTime() - startTime, (length - agent->stoppingDistance) / agent->speed);
    // The last leg is straight, so the flat distance matches what is left of the path. With a
    // stopping distance of 1.5 the agent may stand 1.2 to 1.6 m from the goal.
    const float left = Flat(agent->transform().Position(), goal);
    EXPECT_LE(left, agent->stoppingDistance + 0.1f);
    EXPECT_GE(left, agent->stoppingDistance - 0.3f) << "autoBraking stops it near the stopping distance";
    EXPECT_TRUE(agent->HasPath());
    // It stays stopped while the bot repeats the same destination every frame.
    for (int i = 0; i < 30; ++i) {
        EXPECT_TRUE(agent->SetDestination(goal));
        engine.Tick();
    }
    EXPECT_LT(Speed(*agent), 0.01f);
}

TEST_F(NavMeshAgentTest, FollowsSpeedChangesAtOnceAndFacesWhereItGoes) {
    NavMeshAgent* agent = AddAgent("Runner", {-8.f, 0.f, -8.f});
    agent->baseOffset = 1.f;
    // Two ticks at 60 frames a second allow a change of 100 x 2 / 60, about 3.3 m/s, which covers
    // both 2 to 4 and 4 to 1 below. A much lower value would fail those checks.
    agent->acceleration = 100.f;
    agent->speed = 2.f;
    ASSERT_TRUE(agent->SetDestination({8.f, 0.f, -8.f}));
    engine.RunFrames(60);
    EXPECT_NEAR(Speed(*agent), 2.f, 0.1f);
    EXPECT_NEAR(agent->transform().Position().y, 1.f, 0.15f) << "the object stands baseOffset above the mesh";
    EXPECT_GT(glm::dot(agent->transform().Forward(), Vector3(1.f, 0.f, 0.f)), 0.95f);

    agent->speed = 4.f;
    engine.Tick();
    engine.Tick();
    EXPECT_NEAR(Speed(*agent), 4.f, 0.2f);
    agent->speed = 1.f;
    engine.Tick();
    engine.Tick();
    EXPECT_NEAR(Speed(*agent), 1.f, 0.1f);
}

TEST_F(NavMeshAgentTest, IsStoppedBrakesAndHoldsUntilReleasedKeepingThePath) {
    NavMeshAgent* agent = AddAgent("Guard", {-8.f, 0.f, -8.f});
    const Vector3 goal{8.f, 0.f, -8.f};
    ASSERT_TRUE(agent->SetDestination(goal));
    engine.RunFrames(60);
    agent->isStopped = true;
    engine.RunFrames(60);
    // Taken after a second of braking, so the next half second measures holding still and not the
    // way it takes to stop.
    const Vector3 held = agent->transform().Position();
    engine.RunFrames(30);
    EXPECT_LT(glm::distance(agent->transform().Position(), held), 1e-4f);
    EXPECT_TRUE(agent->HasPath());

    // No new SetDestination follows: clearing the flag has to be enough to go on along the kept
    // path.
    agent->isStopped = false;
    RunUntil([&] { return Flat(agent->transform().Position(), goal) < 0.2f; }, 20 * 60);  // 20 seconds
}

TEST_F(NavMeshAgentTest, TwoAgentsCrossingPathsDoNotOverlap) {
    NavMeshAgent* west = AddAgent("West", {-8.f, 0.f, -8.f});
    NavMeshAgent* east = AddAgent("East", {8.f, 0.f, -8.f});
    // The two start on one line and meet head-on south of the wall, where the mesh is 3 m deep (z
    // from -9.5 to -6.5), so there is room to step aside.
    ASSERT_TRUE(west->SetDestination({8.f, 0.f, -8.f}));
    ASSERT_TRUE(east->SetDestination({-8.f, 0.f, -8.f}));
    float closest = 1e9f;
    const bool bothArrived = RunUntil(
        [&] {
            closest = std::min(closest, Flat(west->transform().Position(), east->transform().Position()));
            return Flat(west->transform().Position(), {8.f, 0.f, -8.f}) < 0.3f &&
                   Flat(east->transform().Position(), {-8.f, 0.f, -8.f}) < 0.3f;
        },
        30 * 60);  // 30 seconds
    EXPECT_TRUE(bothArrived);
    EXPECT_GE(closest, west->radius + east->radius - 0.1f);
}

TEST_F(NavMeshAgentTest, WarpMovingTheObjectAndDisablingBehaveAsTheBotsExpect) {
    NavMeshAgent* agent = AddAgent("Bomber", {-8.f, 0.f, -8.f});
    ASSERT_TRUE(agent->SetDestination({8.f, 0.f, -8.f}));
    engine.RunFrames(30);
    ASSERT_GT(Speed(*agent), 0.5f);

    // Warp: at the point at once, with no path and no velocity, and it stays there.
    ASSERT_TRUE(agent->Warp({-5.f, 0.f, 5.f}));
    EXPECT_LT(Flat(agent->transform().Position(), {-5.f, 0.f, 5.f}), 0.01f);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(Speed(*agent), 0.f);
    engine.RunFrames(30);
    EXPECT_LT(Flat(agent->transform().Position(), {-5.f, 0.f, 5.f}), 0.01f);
    EXPECT_FALSE(agent->Warp({40.f, 0.f, 0.f})) << "no mesh there";

    // Moved by something else: it goes along and keeps its destination.
    ASSERT_TRUE(agent->SetDestination({-5.f, 0.f, -8.f}));
    // A jump from z = 5 to z = -2. One tick lets the agent take over the new position, and the 0.2
    // m tolerance leaves room for the walking done in that tick.
    agent->transform().SetPosition({-5.f, 0.f, -2.f});
    engine.Tick();
    EXPECT_LT(Flat(agent->NextPosition(), {-5.f, 0.f, -2.f}), 0.2f);
    RunUntil(
        [&] {
            return Flat(agent->transform().Position(), {-5.f, 0.f, -8.f}) < 0.2f;
        },
        10 * 60);  // 10 seconds

    // Disabled: off the mesh, still, and deaf to destinations until enabled again.
    ASSERT_TRUE(agent->SetDestination({8.f, 0.f, -8.f}));
    engine.RunFrames(10);
    agent->SetEnabled(false);
    // Read after disabling. The exact comparison below holds only if nothing moves the object
    // while its agent is off.
    const Vector3 left = agent->transform().Position();
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->HasPath());
    EXPECT_FALSE(agent->SetDestination({8.f, 0.f, -8.f}));
    EXPECT_FALSE(agent->Warp({0.f, 0.f, -8.f}));
    engine.RunFrames(30);
    EXPECT_EQ(agent->transform().Position(), left);
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_LT(Flat(agent->transform().Position(), left), 0.01f);
    EXPECT_FALSE(agent->HasPath());
}

TEST_F(NavMeshAgentTest, AnInstanceOfAnAgentStartsAfreshAndLeavesTheOriginalMoving) {
    engine::RegisterModuleTypes();
    NavMeshAgent* original = AddAgent("Guard", {-8.f, 0.f, -8.f});
    original->speed = 2.f;
    ASSERT_TRUE(original->SetDestination({8.f, 0.f, -8.f}));
    engine.RunFrames(10);

    // Copied in mid-walk, so the original has a path and a velocity that the copy must not take
    // over, while the speed setting does carry over.
    NavMeshAgent* copy = engine::Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    copy->transform().SetPosition({-5.f, 0.f, 5.f});
    EXPECT_EQ(copy->speed, 2.f);
    EXPECT_TRUE(copy->IsOnNavMesh());
    EXPECT_FALSE(copy->HasPath());
    engine.RunFrames(30);
    EXPECT_TRUE(original->IsOnNavMesh());
    EXPECT_TRUE(original->HasPath());
    EXPECT_GT(Speed(*original), 1.f);
    EXPECT_LT(Flat(copy->NextPosition(), {-5.f, 0.f, 5.f}), 0.01f);
}

TEST_F(NavMeshAgentTest, ADestinationFarFromTheMeshIsRefusedAndThePathKept) {
    NavMeshAgent* agent = AddAgent("Guard", {-8.f, 0.f, -8.f});
    ASSERT_TRUE(agent->SetDestination({8.f, 0.f, -8.f}));
    // Both refused points, one 30 m beyond the floor's edge and one infinite, must leave the
    // earlier path and destination as they were.
    EXPECT_FALSE(agent->SetDestination({40.f, 0.f, 0.f}));
    EXPECT_FALSE(agent->SetDestination(Vector3(std::numeric_limits<float>::infinity())));
    EXPECT_TRUE(agent->HasPath());
    EXPECT_LT(Flat(agent->Destination(), {8.f, 0.f, -8.f}), 0.05f);
}

TEST_F(NavMeshAgentTest, ManyAgentsAllStandOnTheMeshAndKeepTheirPaths) {
    std::vector<NavMeshAgent*> agents;
    // Eight columns 1.2 m apart and five rows 0.6 m apart. Agent 39 starts at x = -9 + 7 x 1.2 =
    // -0.6 and z = -9 + 4 x 0.6 = -6.6, just south of where the mesh stops at z = -6.5 below the
    // wall.
    for (int i = 0; i < 40; ++i) {
        const float x = -9.f + static_cast<float>(i % 8) * 1.2f;
        const float z = -9.f + static_cast<float>(i / 8) * 0.6f;
        agents.push_back(AddAgent("Agent" + std::to_string(i), {x, 0.f, z}));
        // Two agents of this radius need 0.5 m between their centres, which the 0.6 m between rows
        // leaves them.
        agents.back()->radius = 0.25f;
        ASSERT_TRUE(agents.back()->SetDestination({x + 8.f, 0.f, z}));
    }
    engine.RunFrames(60);
    for (NavMeshAgent* agent : agents) {
        SCOPED_TRACE(agent->gameObject().Name());
        EXPECT_TRUE(agent->IsOnNavMesh());
        EXPECT_TRUE(agent->HasPath());
        EXPECT_GT(agent->transform().Position().x - (-9.f), 0.5f);
    }
}

}  // namespace
