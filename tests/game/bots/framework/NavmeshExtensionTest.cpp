#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavigationSystem.h"
#include "extension/NavmeshExtension.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vector3;
using VornExtension::NavmeshExtension;

// A 20 m square floor (top at y = 0) split by a wall along x = 0 from the north edge down to z = -6, so
// the west and east halves meet only south of it. Agents of radius 0.5: the mesh stops 0.5 m short of
// walls and edges.
class NavmeshExtensionTest : public ::testing::Test, public TestWorld {
  protected:
    static constexpr float WallSouthEnd = -6.f;

    NavmeshExtensionTest() {
        engine::NavigationSystem::Install(engine);
        Source("Floor", {0.f, -0.25f, 0.f}, {20.f, 0.5f, 20.f}, false);
        Source("Wall", {0.f, 1.5f, 2.f}, {1.f, 3.f, 16.f}, true);
        EXPECT_TRUE(engine::NavMesh::Build(engine.Scenes().ActiveScene()));
    }

    static void Source(const char* name, Vector3 center, Vector3 size, bool wall) {
        auto* source = Object(name, center)->AddComponent<engine::NavMeshSource>();
        source->size = size;
        source->notWalkable = wall;
    }

    // A marker object whose position the nearest-by-path search reads.
    static engine::Transform* Marker(const char* name, Vector3 at) { return &Object(name, at)->transform(); }
};

TEST_F(NavmeshExtensionTest, SamplingFindsTheFloorOrGivesAPointThatReadsAsOffTheMesh) {
    const Vector3 near = NavmeshExtension::SamplePosition({-5.f, 0.8f, 3.f}, 1.f);
    EXPECT_TRUE(NavmeshExtension::IsOnMesh(near));
    EXPECT_NEAR(glm::distance(near, Vector3(-5.f, 0.f, 3.f)), 0.f, 0.15f)
        << "the mesh lies within a voxel of the floor";

    for (const Vector3 far : {Vector3{-5.f, 4.f, 3.f}, Vector3{40.f, 0.f, 0.f}}) {
        const Vector3 off = NavmeshExtension::SamplePosition(far, 1.f);
        EXPECT_FALSE(NavmeshExtension::IsOnMesh(off));
        EXPECT_FALSE(glm::length(off) < NavmeshExtension::OffMeshBound) << "callers test the length";
    }
}

TEST_F(NavmeshExtensionTest, AMovablePointStopsAtTheMeshsEdgeOrIsTheRaysEnd) {
    const Vector3 from{-5.f, 0.f, 2.f};
    // Towards the wall: stopped where the mesh ends, half a metre short of the wall's face at x = -0.5.
    const Vector3 stopped = NavmeshExtension::GetMovablePoint(from, {3.f, 0.f, 0.f}, 10.f);
    EXPECT_NEAR(stopped.x, -1.f, 0.15f);
    // Open floor: the end point, whatever the direction's length.
    const Vector3 end = NavmeshExtension::GetMovablePoint(from, {0.f, 0.f, -0.5f}, 3.f);
    EXPECT_NEAR(glm::distance(end, from + Vector3(0.f, 0.f, -3.f)), 0.f, 0.05f);
    // No direction: the ray goes nowhere.
    const Vector3 still = NavmeshExtension::GetMovablePoint(from, {0.f, 0.000001f, 0.f}, 3.f);
    EXPECT_NEAR(glm::distance(still, from), 0.f, 0.05f);
}

TEST_F(NavmeshExtensionTest, MovablePointsFanOutFromForwardInNineDegreeStepsAlternatingSides) {
    engine::Transform* at = Marker("Fan", {-5.f, 0.f, 0.f});
    at->SetEulerAngles({0.f, 90.f, 0.f});  // the fan follows world forward, not the transform's
    const float range = 2.f;
    const std::vector<Vector3> points = NavmeshExtension::GetMovablePoints(*at, range);
    ASSERT_EQ(points.size(), static_cast<size_t>(NavmeshExtension::MovablePointCount));

    const auto direction = [&](size_t index) { return glm::normalize(points[index] - at->Position()); };
    const auto turned = [](float degrees) {
        return glm::angleAxis(glm::radians(degrees), engine::Vectors::Up) * engine::Vectors::Forward;
    };
    EXPECT_NEAR(glm::distance(direction(0), engine::Vectors::Forward), 0.f, 1e-3f);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_NEAR(glm::distance(direction(2 * i - 1), turned(-9.f * i)), 0.f, 1e-3f) << i;
        EXPECT_NEAR(glm::distance(direction(2 * i), turned(9.f * i)), 0.f, 1e-3f) << i;
    }
    EXPECT_NEAR(glm::distance(direction(39), engine::Vectors::Back), 0.f, 1e-3f)
        << "the last pair both look back";
    EXPECT_NEAR(glm::distance(direction(40), engine::Vectors::Back), 0.f, 1e-3f);
    for (const Vector3& point : points)
        EXPECT_NEAR(glm::distance(point, at->Position()), range, 0.05f) << "open floor all round";
}

TEST_F(NavmeshExtensionTest, PathLengthsGoAroundTheWallAndAreZeroWithoutAPath) {
    const Vector3 west{-3.f, 0.f, 4.f};
    const Vector3 east{3.f, 0.f, 4.f};
    // Around the wall's south end and back: at least down 10 m, across and up again.
    const float around = NavmeshExtension::TotalNavmeshPathMagnitude(west, east);
    EXPECT_GT(around, 2.f * (4.f - WallSouthEnd));
    const float open = NavmeshExtension::TotalNavmeshPathMagnitude({-3.f, 0.f, -8.f}, {3.f, 0.f, -8.f});
    EXPECT_NEAR(open, 6.f, 0.05f) << "a straight walk";
    EXPECT_FLOAT_EQ(NavmeshExtension::TotalNavmeshPathMagnitude(west, west), 0.f) << "one corner";
    EXPECT_FLOAT_EQ(NavmeshExtension::TotalNavmeshPathMagnitude(west, {60.f, 0.f, 0.f}), 0.f)
        << "off the mesh";
}

TEST_F(NavmeshExtensionTest, TheFurthestAndNearestByPathAreChosenByWalkingNotByStraightDistance) {
    const Vector3 from{-3.f, 0.f, 4.f};
    // Behind the wall (2 m straight, a long walk) against the open floor (5 m straight, a short walk).
    const Vector3 behindWall{3.f, 0.f, 4.f};
    const Vector3 open{-3.f, 0.f, -1.f};
    EXPECT_EQ(NavmeshExtension::GetFurthestInNav({open, behindWall}, from), behindWall);
    EXPECT_EQ(NavmeshExtension::GetFurthestInNav({}, from), Vector3(0.f)) << "an empty list";
    // Equal paths: the first is kept (even when every path is 0, which the running -1 still takes).
    EXPECT_EQ(NavmeshExtension::GetFurthestInNav({from, from}, from), from);

    engine::Transform* far = Marker("BehindWall", behindWall);
    engine::Transform* near = Marker("Open", open);
    EXPECT_EQ(NavmeshExtension::GetNearestInNav(std::vector<engine::Transform*>{far, near}, from), near);
    EXPECT_EQ(NavmeshExtension::GetNearestInNav(std::vector<engine::Transform*>{}, from), nullptr);
    engine::Transform* twin = Marker("Twin", open);
    EXPECT_EQ(NavmeshExtension::GetNearestInNav(std::vector<engine::Transform*>{near, twin}, from), near)
        << "ties keep the first";
}

}  // namespace
