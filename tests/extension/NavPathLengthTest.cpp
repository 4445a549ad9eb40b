/*
 * Checks the length of a walking path over a navigation mesh built from flat rectangles. Each test
 * lays its floor with BuildFloor, puts a walker on it and compares the path length with distances
 * worked out by hand. The mesh must be built before the length is asked for; with no mesh the
 * answer is 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSettings.h"
#include "extension/TransformExtension.h"

using engine::Vector3;
using VornExtension::TransformExtension;

namespace {

class NavPathLengthTest : public ::testing::Test {
  protected:
    // Flat walkable rectangles on y = 0, each [x0, x1] × [z0, z1].
    static bool BuildFloor(const std::vector<glm::vec4>& rectangles) {
        std::vector<Vector3> vertices;
        std::vector<int> indices;
        std::vector<int> areas;
        for (const glm::vec4& r : rectangles) {
            // Indices count over all rectangles, so those of the second one start at 4.
            const int base = static_cast<int>(vertices.size());
            vertices.insert(vertices.end(),
                            {{r.x, 0.f, r.z}, {r.y, 0.f, r.z}, {r.y, 0.f, r.w}, {r.x, 0.f, r.w}});
            // Two triangles for each rectangle, wound so that their normals point up along +y; the
            // reverse order would turn the floor face down. Each triangle needs its own area
            // entry.
            indices.insert(indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
            areas.insert(areas.end(), {engine::NavMesh::WalkableArea, engine::NavMesh::WalkableArea});
        }
        const engine::NavMeshSettings settings;
        return engine::NavMesh::BuildFromTriangles(vertices, indices, areas, settings);
    }

    engine::Transform& Walker(const Vector3& position) {
        engine::Transform& t = engine::GameObject::Create("Walker")->transform();
        t.SetPosition(position);
        return t;
    }

    engine::Engine engine;
};

}  // namespace

TEST_F(NavPathLengthTest, NoMeshMeansNoPath) {
    // The result is 0 and not the straight distance, which would be about 7.07.
    EXPECT_EQ(TransformExtension::TotalNavmeshPathMagnitude(Walker({0.f, 0.f, 0.f}), {5.f, 0.f, 5.f}), 0.f);
}

TEST_F(NavPathLengthTest, OpenFloorIsTheStraightLine) {
    ASSERT_TRUE(BuildFloor({{-5.f, 5.f, -5.f, 5.f}}));
    // From (-3, -3) to (3, 3) is 6 along both axes: the root of 72, about 8.49.
    EXPECT_NEAR(TransformExtension::TotalNavmeshPathMagnitude(Walker({-3.f, 0.f, -3.f}), {3.f, 0.f, 3.f}),
                std::sqrt(72.f), 0.2f);
}

TEST_F(NavPathLengthTest, PathAroundACornerIsLongerThanTheStraightLine) {
    // An L: a corridor along x, then one along z.
    ASSERT_TRUE(BuildFloor({{0.f, 10.f, 0.f, 2.f}, {8.f, 10.f, 2.f, 10.f}}));
    const Vector3 from{1.f, 0.f, 1.f};
    const Vector3 to{9.f, 0.f, 9.f};
    const float length = TransformExtension::TotalNavmeshPathMagnitude(Walker(from), to);
    // The straight line of about 11.31 would cut across the gap inside the L. Around the inner
    // corner at (8, 2) the way is at least 14.14, and along the middles 8 + 8 = 16.
    EXPECT_GT(length, glm::distance(from, to) + 1.f);
    EXPECT_LT(length, 16.f + 0.5f);  // never longer than walking both corridors' middles
}
