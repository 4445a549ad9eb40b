/*
 * Builds a small flat nav mesh, points a RandomNavMesh at a rectangle over, beside or high above
 * it, and draws 200 points per case. A draw that finds the mesh must stay within the rectangle in
 * x and z and lie at the mesh's height; a draw that misses must give exactly the zero vector. The
 * navigation system is installed before the mesh is built and the spawner is added.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavigationSystem.h"
#include "game/bots/monster/RandomNavMesh.h"
#include "tests/support/TestWorld.h"

using engine::Vector3;

namespace {

// A walkable square of side 4 from the origin along +x and +z, at height 0.
class RandomNavMeshTest : public TestWorld {
  public:
    RandomNavMeshTest() {
        engine::NavigationSystem::Install(engine);
        const std::vector<Vector3> vertices{
            {0.f, 0.f, 0.f}, {4.f, 0.f, 0.f}, {4.f, 0.f, 4.f}, {0.f, 0.f, 4.f}};
        // Both triangles are wound to face up: for 0, 2, 1 the edges (4, 0, 4) x (4, 0, 0) give
        // (0, 16, 0).
        EXPECT_TRUE(engine::NavMesh::BuildFromTriangles(vertices, {0, 2, 1, 0, 3, 2}, {1, 1}, {}));
        spawner = Object("Spawner")->AddComponent<RandomNavMesh>();
    }

    RandomNavMesh* spawner = nullptr;
};

struct RectangleCase {
    const char* name;
    Vector3 center;
    Vector3 size;
    // Every draw lands on the square; otherwise every draw is the zero vector.
    bool found;
};
void PrintTo(const RectangleCase& c, std::ostream* os) {
    *os << c.name;
}

class RandomNavMeshRectangleTest : public ::testing::TestWithParam<RectangleCase>,
                                   public RandomNavMeshTest {};

TEST_P(RandomNavMeshRectangleTest, PointsAreDrawnInTheRectangleAndDroppedOntoTheMeshWithinItsSize) {
    const RectangleCase& c = GetParam();
    spawner->rectangleCenter = c.center;
    spawner->rectangleSize = c.size;
    // Inverted bounds, so that the first point drawn replaces both.
    float lowX = 10.f, highX = -10.f;
    for (int draw = 0; draw < 200; ++draw) {
        const Vector3 point = spawner->GetRandomPositionInRectangle();
        if (!c.found) {
            EXPECT_EQ(point, Vector3{0.f});
            continue;
        }
        EXPECT_NEAR(point.x, c.center.x, c.size.x * 0.5f + 1e-3f);
        EXPECT_NEAR(point.z, c.center.z, c.size.z * 0.5f + 1e-3f);
        EXPECT_NEAR(point.y, 0.f, 0.25f) << "on the mesh";
        lowX = std::min(lowX, point.x);
        highX = std::max(highX, point.x);
    }
    if (c.found) {
        // A generator stuck near one spot would pass the range checks above; with a width of 2 the
        // draws must span more than 1.6.
        EXPECT_GT(highX - lowX, c.size.x * 0.8f) << "spread over the rectangle";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, RandomNavMeshRectangleTest,
    ::testing::Values(RectangleCase{"OverTheMesh", {2.f, 1.f, 2.f}, {2.f, 0.f, 2.f}, true},
                      RectangleCase{"BesideIt", {30.f, 0.f, 30.f}, {2.f, 0.f, 2.f}, false},
                      RectangleCase{"HigherAboveItThanItsSize", {2.f, 5.f, 2.f}, {2.f, 0.f, 2.f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
