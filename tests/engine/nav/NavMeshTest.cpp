/*
 * Exercises navigation mesh building, path finding, sampling and ray casts against a small level
 * whose measurements make the expected results computable by hand. Tests either build the mesh
 * directly from the active scene or from triangles, or load a scene and tick the engine so that
 * the mesh comes with it. Queries go through static NavMesh calls that share the current mesh, so
 * a build must come before the queries that rely on it. Failed queries and refused builds are
 * checked for what they leave behind as well as for their return value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavMeshSettings.h"
#include "tests/engine/nav/NavTestWorld.h"

using engine::GameObject;
using engine::NavMesh;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::Vector3;

namespace {

using NavMeshTest = NavTestWorld;

// The straight line between the two points crosses the wall, so a complete path has to bend around
// the south end. The corner checks allow 0.05 m of slack on the 1 m distance (half the wall's
// thickness plus the agent's radius) kept from x = 0.
TEST_F(NavMeshTest, PathGoesAroundTheWallAndItsLengthIsTheSumOfItsCorners) {
    BuildLevel();
    const Vector3 from{-5.f, 0.f, 5.f}, to{5.f, 0.f, 5.f};
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));

    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    // Two corners would be a straight line through the wall; a detour needs at least one more
    // between start and end.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_LT(Flat(path.corners.front(), from), 0.05f);
    EXPECT_LT(Flat(path.corners.back(), to), 0.05f);
    // The sum is built independently of PathLength so the two can be compared. Each leg to the
    // wall's end spans 5 m in x and 11 m in z, about 12.08 m, so a valid detour must be longer
    // than about 24.17 m.
    float sum = 0.f;
    bool passesSouthOfTheWall = false;
    for (size_t i = 0; i < path.corners.size(); ++i) {
        if (i > 0) sum += glm::distance(path.corners[i - 1], path.corners[i]);
        // One corner near the wall's end is enough, hence the accumulating |=. The limit of 2 m in
        // x keeps a corner far out on the floor from counting as the turn.
        passesSouthOfTheWall |= path.corners[i].z < kWallSouthEnd && std::fabs(path.corners[i].x) < 2.f;
        // No corner lies on the wall or within an agent's radius of it.
        EXPECT_FALSE(std::fabs(path.corners[i].x) < 0.5f + kRadius - 0.05f &&
                     path.corners[i].z > kWallSouthEnd);
    }
    EXPECT_TRUE(passesSouthOfTheWall);
    EXPECT_NEAR(NavMesh::PathLength(path), sum, 1e-4f);
    // Any way round passes the wall's south end.
    EXPECT_GT(sum, Flat(from, {0.f, 0.f, kWallSouthEnd}) + Flat({0.f, 0.f, kWallSouthEnd}, to));
}

// The island spans x = 27 to 33 while the floor ends at x = 10, so the meshes are not connected.
// CalculatePath still returns true for a partial path; callers must read the status to tell
// whether the goal is reached.
TEST_F(NavMeshTest, PathToAnUnreachableIslandIsPartialAndEndsAtTheNearestReachablePoint) {
    AddLevel();
    AddBox("Island", {30.f, -0.25f, 0.f}, {6.f, 0.5f, 6.f});
    ASSERT_TRUE(NavMesh::Build(engine.Scenes().ActiveScene()));
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({5.f, 0.f, 0.f}, {30.f, 0.f, 0.f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
    // The path ends on the floor's side of the gap, at 10 - 0.5 = 9.5, not at the requested x =
    // 30.
    EXPECT_NEAR(path.corners.back().x, 10.f - kRadius, 0.15f);

    // The goal at x = 60 is 27 m past the island's edge, too far to be matched to the mesh. The
    // path object still holds the partial result, so this also shows that a failed call clears old
    // corners and status.
    EXPECT_FALSE(NavMesh::CalculatePath({5.f, 0.f, 0.f}, {60.f, 0.f, 0.f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);
    EXPECT_TRUE(path.corners.empty());
    EXPECT_FLOAT_EQ(NavMesh::PathLength(path), 0.f);
}

TEST_F(NavMeshTest, SamplePositionFindsTheNearestPointOrNone) {
    BuildLevel();
    struct Case {
        const char* name;
        Vector3 point;
        float maxDistance;
        int areaMask;
        // Empty when the query is expected to find nothing.
        std::optional<Vector3> nearest;
    };
    // The mesh ends at x = 9.5 beside the floor's edge and at x = 1 or -1 beside the wall.
    const float edge = 10.f - kRadius, wallSide = 0.5f + kRadius;
    // Each miss has a single cause: height (5 m up with a 2 m limit), sideways distance (30.5 m
    // from the edge with a 5 m limit), area mask, or a non-finite point. The point inside the wall
    // is off centre on purpose: from x = -0.2 the west side is 0.8 m away and the east side 1.2 m,
    // so the nearest answer is unambiguous.
    const std::vector<Case> cases{
        {"just above the floor", {3.f, 0.7f, 3.f}, 1.f, NavMesh::AllAreas, Vector3{3.f, 0.f, 3.f}},
        {"the walkable area's mask",
         {3.f, 0.7f, 3.f},
         1.f,
         NavMesh::AreaMask(NavMesh::WalkableArea),
         Vector3{3.f, 0.f, 3.f}},
        {"beyond the floor's edge", {10.5f, 0.f, 0.f}, 2.f, NavMesh::AllAreas, Vector3{edge, 0.f, 0.f}},
        {"inside the wall", {-0.2f, 0.f, 0.f}, 2.f, NavMesh::AllAreas, Vector3{-wallSide, 0.f, 0.f}},
        {"too far above the floor", {3.f, 5.f, 3.f}, 2.f, NavMesh::AllAreas, std::nullopt},
        {"far off the side", {40.f, 0.f, 0.f}, 5.f, NavMesh::AllAreas, std::nullopt},
        {"an area no floor has", {3.f, 0.2f, 3.f}, 1.f, NavMesh::AreaMask(2), std::nullopt},
        {"a point at infinity", Vector3(std::numeric_limits<float>::infinity()), 5.f, NavMesh::AllAreas,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshHit hit;
        const bool found = NavMesh::SamplePosition(c.point, c.maxDistance, c.areaMask, hit);
        // Must be an ASSERT: the lines after the miss branch dereference the optional, which is
        // only valid if result and expectation agree.
        ASSERT_EQ(found, c.nearest.has_value());
        EXPECT_EQ(hit.hit, found);
        if (!found) {
            // The bots' test for "off the mesh".
            EXPECT_GE(glm::length(hit.position), 999999.f);
            // The length check alone would also pass for one huge coordinate; a miss has to set
            // all three to infinity.
            EXPECT_TRUE(std::isinf(hit.position.x) && std::isinf(hit.position.y) &&
                        std::isinf(hit.position.z));
            continue;
        }
        EXPECT_NEAR(hit.position.x, c.nearest->x, 0.15f);
        EXPECT_NEAR(hit.position.y, c.nearest->y, 0.15f);
        EXPECT_NEAR(hit.position.z, c.nearest->z, 0.15f);
        // The distance is measured in three dimensions from the query point, so the first case
        // gives about 0.7 although the point lies straight above its answer.
        EXPECT_NEAR(hit.distance, glm::distance(c.point, hit.position), 1e-4f);
        // The mask names the area of the ground that was found, not the mask asked for: a query
        // with AllAreas still reports the walkable area alone.
        EXPECT_EQ(hit.mask, NavMesh::AreaMask(NavMesh::WalkableArea));
    }
}

TEST_F(NavMeshTest, RaycastStopsAtTheEdgeOfTheMesh) {
    BuildLevel();
    struct Case {
        const char* name;
        Vector3 from, to;
        bool blocked;
        Vector3 expected;
    };
    // The blocked rays stop at x = 9.5 before the edge and at x = -1 before the wall. An unblocked
    // ray reports its own end point, and one that starts off the mesh counts as blocked where it
    // starts.
    const std::vector<Case> cases{
        {"towards the floor's edge", {3.f, 0.f, 3.f}, {15.f, 0.f, 3.f}, true, {10.f - kRadius, 0.f, 3.f}},
        {"into the wall", {-5.f, 0.f, 5.f}, {5.f, 0.f, 5.f}, true, {-0.5f - kRadius, 0.f, 5.f}},
        {"within the floor", {3.f, 0.f, 3.f}, {6.f, 0.f, -2.f}, false, {6.f, 0.f, -2.f}},
        {"from off the mesh", {40.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, true, {40.f, 0.f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::Raycast(c.from, c.to, hit, NavMesh::AllAreas), c.blocked);
        EXPECT_EQ(hit.hit, c.blocked);
        EXPECT_NEAR(hit.position.x, c.expected.x, 0.15f);
        EXPECT_NEAR(hit.position.y, c.expected.y, 0.15f);
        EXPECT_NEAR(hit.position.z, c.expected.z, 0.15f);
    }
}

// No Build call appears here: loading the scene has to create the mesh, and replacing the scene
// has to remove it.
TEST_F(NavMeshTest, TheMeshIsBuiltWhenItsSceneLoadsAndGoesWithIt) {
    const std::set<std::string> scenes{"Level", "Menu"};
    // The first callback tells whether a scene of that name exists, the second fills it. "Menu"
    // exists but gets no objects, so loading it leaves nothing to build a mesh from.
    engine.Scenes().SetSceneSource([&](const std::string& name) { return scenes.count(name) > 0; },
                                   [](engine::Scene& scene) {
                                       if (scene.Name() == "Level") {
                                           AddLevel();
                                           AddAgent("Guard", {-5.f, 0.f, 5.f});
                                           // 30.5 m beyond the mesh's edge, so this agent cannot
                                           // be placed and must be reported by name.
                                           AddAgent("Lost", {40.f, 0.f, 0.f});
                                       }
                                       return true;
                                   });
    EXPECT_FALSE(NavMesh::HasData());

    engine.Scenes().LoadSceneAsync("Level");
    // A single tick is enough for the requested load to finish and the mesh to be ready.
    engine.Tick();
    ASSERT_TRUE(NavMesh::HasData());
    EXPECT_GT(NavMesh::PolygonCount(), 0);
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({3.f, 0.f, 3.f}, 0.5f, NavMesh::AllAreas, hit));
    // An agent of the scene stands on the scene's mesh as soon as it is there.
    auto* guard = GameObject::Find("Guard")->GetComponent<engine::NavMeshAgent>();
    EXPECT_TRUE(guard->IsOnNavMesh());
    EXPECT_TRUE(guard->SetDestination({5.f, 0.f, 5.f}));
    EXPECT_FALSE(GameObject::Find("Lost")->GetComponent<engine::NavMeshAgent>()->IsOnNavMesh());
    EXPECT_TRUE(log.HasLine("NavMeshAgent on 'Lost': no navigation mesh near"));

    engine.Scenes().LoadSceneAsync("Menu");
    engine.Tick();
    EXPECT_FALSE(NavMesh::HasData());
    EXPECT_FALSE(NavMesh::SamplePosition({3.f, 0.f, 3.f}, 0.5f, NavMesh::AllAreas, hit));
}

// Each case pairs one authoring mistake with otherwise usable ground. The mistake must be logged,
// and the mesh must still cover the probe point at (3, 0, 3).
TEST_F(NavMeshTest, BrokenContentIsReportedAndTheRestIsBuilt) {
    struct Case {
        const char* name;
        // Runs while the scene is being filled, so the objects it creates belong to the scene
        // under load.
        std::function<void()> author;
        const char* error;
    };
    const std::vector<Case> cases{
        {"an area out of range",
         [] {
             AddBox("Floor", {0.f, -0.25f, 0.f}, {20.f, 0.5f, 20.f})
                 ->GetComponent<engine::NavMeshSource>()
                 ->area = 40;
         },
         "area 40 is not between 1 and 16"},
        {"a triangle with a missing vertex",
         [] {
             auto* source = GameObject::Create("Ramp")->AddComponent<engine::NavMeshSource>();
             source->shape = engine::NavMeshSourceShape::Triangles;
             source->vertices = {
                 {-10.f, 0.f, -10.f}, {10.f, 0.f, -10.f}, {10.f, 0.f, 10.f}, {-10.f, 0.f, 10.f}};
             // The first two triangles cover the whole 20 x 20 m square. The third names vertex 7
             // where only 0 to 3 exist, so dropping it costs no ground.
             source->indices = {0, 1, 2, 0, 2, 3, 0, 2, 7};
         },
         "1 triangles name a vertex that is missing"},
        {"a cell size of zero",
         [] {
             AddBox("Floor", {0.f, -0.25f, 0.f}, {20.f, 0.5f, 20.f});
             GameObject::Create("Settings")->AddComponent<engine::NavMeshSettings>()->cellSize = 0.f;
         },
         "cellSize is 0 but must be above 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Accepts whatever name it is given, which lets the case's description serve as the scene
        // name.
        engine.Scenes().SetSceneSource([](const std::string&) { return true; },
                                       [&c](engine::Scene&) {
                                           c.author();
                                           return true;
                                       });
        // Without this an error logged by an earlier case could satisfy the check for this one.
        log.Clear();
        engine.Scenes().LoadSceneAsync(c.name);
        engine.Tick();
        EXPECT_TRUE(log.HasError(c.error)) << (log.Errors().empty() ? "no error" : log.Errors().front());
        NavMeshHit hit;
        EXPECT_TRUE(NavMesh::SamplePosition({3.f, 0.f, 3.f}, 0.5f, NavMesh::AllAreas, hit));
    }
}

// Six indices make two triangles, and the area list needs one entry for each. Both get area 3, so
// the same point is found with that area's mask and missed with the walkable one.
TEST_F(NavMeshTest, BuildFromTrianglesTakesAreasPerTriangleAndRefusesMismatchedInput) {
    const std::vector<Vector3> vertices{
        {-5.f, 0.f, -5.f}, {5.f, 0.f, -5.f}, {5.f, 0.f, 5.f}, {-5.f, 0.f, 5.f}};
    const std::vector<int> indices{0, 1, 2, 0, 2, 3};
    const engine::NavMeshSettings settings;
    ASSERT_TRUE(NavMesh::BuildFromTriangles(vertices, indices, {3, 3}, settings));
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({1.f, 0.f, 1.f}, 0.5f, NavMesh::AreaMask(3), hit));
    EXPECT_EQ(hit.mask, NavMesh::AreaMask(3));
    EXPECT_FALSE(
        NavMesh::SamplePosition({1.f, 0.f, 1.f}, 0.5f, NavMesh::AreaMask(NavMesh::WalkableArea), hit));

    // One area for two triangles is refused before the current mesh is replaced, which the last
    // query confirms by still finding area 3.
    EXPECT_FALSE(NavMesh::BuildFromTriangles(vertices, indices, {1}, settings));
    EXPECT_TRUE(log.HasError("1 areas for 2 triangles"));
    EXPECT_TRUE(NavMesh::SamplePosition({1.f, 0.f, 1.f}, 0.5f, NavMesh::AreaMask(3), hit))
        << "a refused build keeps the mesh there was";
}

}  // namespace
