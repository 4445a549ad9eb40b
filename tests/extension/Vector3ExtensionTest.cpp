/*
 * Checks vector geometry helpers: rounding, projection, closest points, range tests, random
 * offsets, cone directions, path resampling, lengths and angles. The helpers are called as static
 * functions, and the random generator is seeded before the test that draws from it. ExpectNear and
 * ExpectPoints compare with a small tolerance where arithmetic can leave float error, while other
 * results are compared exactly. The resampling tests take the largest part, since Split has rules
 * for corners, carried spacing, the final point and lists it returns unchanged.
 */
#include "extension/Vector3Extension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"

using engine::Vector3;
using VornExtension::Vector3Extension;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

void ExpectPoints(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected,
                  const std::string& what) {
    // A fatal check leaves this helper at once, so the loop below never indexes past the shorter
    // list; the calling test itself goes on.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i)
        ExpectNear(actual[i], expected[i], what + " point " + std::to_string(i));
}

// Angle in degrees around the vertical axis, with 0 along +Z and positive towards +X. The
// arguments are therefore x before z.
float Yaw(const Vector3& direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

}  // namespace

TEST(Vector3ExtensionTest, RoundBreaksTiesToTheEvenNeighbour) {
    struct Case {
        Vector3 value;
        int places;
        Vector3 expected;
    };
    // Ties go to the even last digit: 0.25 at one place is 2.5 tenths and becomes 0.2, while 0.75
    // is 7.5 tenths and becomes 0.8.
    for (const Case& c : {
             Case{{0.5f, 1.5f, 2.5f}, 0, {0.f, 2.f, 2.f}},
             Case{{-0.5f, -1.5f, 3.49f}, 0, {0.f, -2.f, 3.f}},
             Case{{0.25f, 0.75f, -0.25f}, 1, {0.2f, 0.8f, -0.2f}},
             Case{{1.23456f, 10.f, 0.125f}, 2, {1.23f, 10.f, 0.12f}},
         }) {
        EXPECT_EQ(Vector3Extension::Round(c.value, c.places), c.expected)
            << c.value.x << " " << c.value.y << " " << c.value.z << " at " << c.places;
    }
}

TEST(Vector3ExtensionTest, ProjectionOntoALine) {
    // The offset from the line's point is (2, 3, 0), and its part along x is 2, giving (3, 1, 0).
    // The direction has length 2, which must not scale the result.
    ExpectNear(Vector3Extension::GetProjectionPoint({3.f, 4.f, 0.f}, {2.f, 0.f, 0.f}, {1.f, 1.f, 0.f}),
               {3.f, 1.f, 0.f}, "along x");
    // A line with (almost) no direction projects everything onto its point.
    for (const Vector3& lineVect : {Vector3(0.f), Vector3(0.01f, 0.f, 0.f)})
        EXPECT_EQ(Vector3Extension::GetProjectionPoint({3.f, 4.f, 0.f}, lineVect, {1.f, 1.f, 0.f}),
                  Vector3(1.f, 1.f, 0.f));
}

TEST(Vector3ExtensionTest, ClosestPointOnSegmentIsClampedToItsEnds) {
    const Vector3 a{0.f, 0.f, 0.f};
    const Vector3 b{2.f, 0.f, 0.f};
    struct Case {
        Vector3 p;
        Vector3 expected;
    };
    // Before the start, inside, beyond the end, and level with the start: only the second projects
    // strictly between the ends.
    for (const Case& c : {Case{{-1.f, 1.f, 0.f}, a}, Case{{1.f, 5.f, -2.f}, {1.f, 0.f, 0.f}},
                          Case{{3.f, -1.f, 0.f}, b}, Case{{0.f, 3.f, 0.f}, a}}) {
        ExpectNear(Vector3Extension::ClosestPointOnLineSegment(c.p, a, b), c.expected, "segment");
    }
    // A segment of zero length has no direction to project on, so its one point is the answer.
    EXPECT_EQ(Vector3Extension::ClosestPointOnLineSegment({5.f, 5.f, 5.f}, b, b), b);
    // The floats are the point (1, 5, 0), then the ends (0, 0, 0) and (0, 4, 0). The projection at
    // y = 5 is clamped to 4.
    ExpectNear(Vector3Extension::ClosestPointOnLineSegment(1.f, 5.f, 0.f, 0.f, 0.f, 0.f, 0.f, 4.f, 0.f),
               {0.f, 4.f, 0.f}, "nine floats");
}

TEST(Vector3ExtensionTest, RangeIncludesItsBorderRectExcludesIt) {
    EXPECT_TRUE(Vector3Extension::IsInRange({3.f, 4.f, 0.f}, {0.f, 0.f, 0.f}, 5.f));
    // 3, 4 and 0 lie at exactly 5, which counts as inside; the extra 0.1 on z makes the squared
    // distance 25.01 and puts the point outside.
    EXPECT_FALSE(Vector3Extension::IsInRange({3.f, 4.f, 0.1f}, {0.f, 0.f, 0.f}, 5.f));
    const Vector3 centre{10.f, 0.f, 0.f};
    const Vector3 halfSize{1.f, 2.f, 3.f};
    EXPECT_TRUE(Vector3Extension::IsInRect({10.9f, -1.9f, 2.9f}, centre, halfSize));
    // 11 is the centre's 10 plus the half size 1, so the point sits right on the face and is
    // outside.
    EXPECT_FALSE(Vector3Extension::IsInRect({11.f, 0.f, 0.f}, centre, halfSize));
    EXPECT_FALSE(Vector3Extension::IsInRect({10.f, 0.f, -3.f}, centre, halfSize));
}

TEST(Vector3ExtensionTest, RandomPointsStayWithinTheirRanges) {
    // A fixed seed makes each run draw the same points.
    engine::Random::InitState(7);
    const Vector3 pos{10.f, -5.f, 0.f};
    for (int i = 0; i < 200; ++i) {
        // A range of 0 must leave y exactly unchanged, and the negative range on z is checked by
        // its size, 2.
        const Vector3 p = Vector3Extension::GetRandomInRange(pos, 1.f, 0.f, -2.f);
        EXPECT_LE(std::abs(p.x - pos.x), 1.f);
        EXPECT_EQ(p.y, pos.y);
        EXPECT_LE(std::abs(p.z - pos.z), 2.f);
    }
}

TEST(Vector3ExtensionTest, ConeDirectionsStartWithBothEdges) {
    const std::vector<Vector3> directions =
        Vector3Extension::GetConeDirections(engine::Vectors::Forward, 30.f, 2);
    // The two edges come first, then the steps from the left edge: 60 degrees over 2 is 30, giving
    // 0 and 30. The right edge thus appears twice.
    const std::vector<float> expectedYaws{-30.f, 30.f, 0.f, 30.f};
    ASSERT_EQ(directions.size(), expectedYaws.size());
    for (size_t i = 0; i < directions.size(); ++i) {
        EXPECT_NEAR(Yaw(directions[i]), expectedYaws[i], 1e-3f) << i;
        EXPECT_NEAR(directions[i].y, 0.f, 1e-6f);
        EXPECT_NEAR(glm::length(directions[i]), 1.f, 1e-5f);
    }
    // +angle turns forward towards +X (right).
    EXPECT_GT(directions[1].x, 0.f);
    // With no steps asked for, the two edges are still returned.
    EXPECT_EQ(Vector3Extension::GetConeDirections(engine::Vectors::Forward, 30.f, 0).size(), 2u);
}

TEST(Vector3ExtensionTest, SplitResamplesAPolyline) {
    struct Case {
        const char* name;
        std::vector<Vector3> points;
        int pointCount;
        std::vector<Vector3> expected;
    };
    // The step is the path's length divided by the count minus one: 1 / 4 = 0.25 for the straight
    // case and 1.5 / 3 = 0.5 for the next two. The final point is appended even when a step
    // already landed on it, so a list can end in a duplicate.
    const std::vector<Case> cases{
        // Even steps; the end is reached by a step and appended once more.
        {"straight",
         {{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}},
         5,
         {{0.f, 0.f, 0.f},
          {.25f, 0.f, 0.f},
          {.5f, 0.f, 0.f},
          {.75f, 0.f, 0.f},
          {1.f, 0.f, 0.f},
          {1.f, 0.f, 0.f}}},
        // The first step overshoots the corner, so the corner itself is a sample; the spacing restarts there.
        {"corner kept",
         {{0.f, 0.f, 0.f}, {.25f, 0.f, 0.f}, {.25f, 1.25f, 0.f}},
         4,
         {{0.f, 0.f, 0.f}, {.25f, 0.f, 0.f}, {.25f, .5f, 0.f}, {.25f, 1.f, 0.f}, {.25f, 1.25f, 0.f}}},
        // Spacing carries over the corner: 0.25 before it plus 0.25 after it.
        {"carry",
         {{0.f, 0.f, 0.f}, {.75f, 0.f, 0.f}, {.75f, .75f, 0.f}},
         4,
         {{0.f, 0.f, 0.f}, {.5f, 0.f, 0.f}, {.75f, .25f, 0.f}, {.75f, .75f, 0.f}, {.75f, .75f, 0.f}}},
        // Fewer samples asked than points: one step per point count.
        {"count below points",
         {{0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, {0.f, 0.f, 2.f}},
         1,
         {{0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, {0.f, 0.f, 2.f}, {0.f, 0.f, 2.f}}},
    };
    for (const Case& c : cases)
        ExpectPoints(Vector3Extension::Split(c.points, c.pointCount), c.expected, c.name);

    // By distance: a length of 2.5 at 0.4 apart is round(6.25) = 6 samples, a step of 0.5.
    const std::vector<Vector3> lShape{{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {1.f, 1.5f, 0.f}};
    // The step is 2.5 / (6 - 1) = 0.5. Samples fall on the corner and on the end, and the appended
    // end makes seven points.
    ExpectPoints(Vector3Extension::Split(lShape, 0.4f),
                 {{0.f, 0.f, 0.f},
                  {.5f, 0.f, 0.f},
                  {1.f, 0.f, 0.f},
                  {1.f, .5f, 0.f},
                  {1.f, 1.f, 0.f},
                  {1.f, 1.5f, 0.f},
                  {1.f, 1.5f, 0.f}},
                 "by distance");
}

TEST(Vector3ExtensionTest, SplitLeavesUnsplittableListsAlone) {
    struct Case {
        const char* name;
        std::vector<Vector3> points;
        int pointCount;
    };
    // Each list must come back exactly as given. In the last case the step would be 0.05 / 9,
    // about 0.0056, which is too short to walk.
    for (const Case& c : {
             Case{"empty", {}, 5},
             Case{"one point", {{1.f, 2.f, 3.f}}, 0},
             Case{"one point, many samples", {{1.f, 2.f, 3.f}}, 10},
             Case{"step below 0.01", {{0.f, 0.f, 0.f}, {0.05f, 0.f, 0.f}}, 10},
         }) {
        EXPECT_EQ(Vector3Extension::Split(c.points, c.pointCount), c.points) << c.name;
    }
    // A spacing below 0.015 is raised to it: 0.3 long gives 20 samples, a step of 0.3 / 19 (above 0.01).
    const std::vector<Vector3> shortLine{{0.f, 0.f, 0.f}, {0.3f, 0.f, 0.f}};
    const std::vector<Vector3> split = Vector3Extension::Split(shortLine, 0.f);
    // Only a lower bound, since float rounding over many small steps may decide whether the end is
    // also reached by a step.
    ASSERT_GE(split.size(), 20u);
    EXPECT_NEAR(glm::distance(split[0], split[1]), 0.3f / 19.f, 1e-5f);
    EXPECT_EQ(split.back(), shortLine.back());
}

TEST(Vector3ExtensionTest, SplitFarFromTheOriginStillEnds) {
    // At 1e8 a step of 0.5 is lost in float precision; the walk must still finish.
    const std::vector<Vector3> far{{1e8f, 0.f, 0.f}, {1e8f, 0.f, 0.f}, {1e8f + 64.f, 0.f, 0.f}};
    const std::vector<Vector3> split = Vector3Extension::Split(far, 0.5f);
    ASSERT_FALSE(split.empty());
    EXPECT_EQ(split.front(), far.front());
    EXPECT_EQ(split.back(), far.back());
}

TEST(Vector3ExtensionTest, DistancesAndAngles) {
    // Fewer than two points have no segment between them, so the length is 0.
    EXPECT_EQ(Vector3Extension::TotalDistance({}), 0.f);
    EXPECT_EQ(Vector3Extension::TotalDistance({{1.f, 1.f, 1.f}}), 0.f);
    // The two segments are 5 and 2 long.
    EXPECT_FLOAT_EQ(Vector3Extension::TotalDistance({{0.f, 0.f, 0.f}, {3.f, 4.f, 0.f}, {3.f, 4.f, 2.f}}),
                    7.f);
    // The angle is measured in the XY plane from +X, and z plays no part: straight up is 90
    // whatever the depth. Below the axis it is negative, so (-1, -1) gives -135 rather than 225.
    EXPECT_FLOAT_EQ(Vector3Extension::GetRightZAngle({0.f, 1.f, 5.f}), 90.f);
    EXPECT_FLOAT_EQ(Vector3Extension::GetRightZAngle({-1.f, -1.f, 0.f}), -135.f);
    EXPECT_EQ(Vector3Extension::GetMiddlePoint({0.f, 2.f, 4.f}, {2.f, 2.f, -4.f}), Vector3(1.f, 2.f, 0.f));
}
