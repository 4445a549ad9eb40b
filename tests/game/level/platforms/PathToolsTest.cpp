/*
 * Tests the tools that lay out points for level paths: a Bezier curve sampled from four control
 * points, a marker path split into samples, and a sorter that arranges children as a spiral stair.
 * Objects are made in a TestWorld, the tool is configured and run, and its points or child
 * transforms are compared with values worked out by hand or with the shared Split helper. The
 * curve's gizmo drawing is checked through the lists of shapes it records.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "extension/GizmosExtension.h"
#include "extension/Vector3Extension.h"
#include "game/level/platforms/BizierPointCreator.h"
#include "game/level/platforms/SimplePointCreator.h"
#include "game/level/platforms/SpiralSortP.h"
#include "tests/support/ExpectVector.h"
#include "tests/support/TestWorld.h"

using engine::Vector3;

namespace {

// The four points form a square arch that mirrors about x = 2, which puts the middle of the curve
// at x = 2.
const Vector3 P0{0.f, 0.f, 0.f};
const Vector3 P1{0.f, 4.f, 0.f};
const Vector3 P2{4.f, 4.f, 0.f};
const Vector3 P3{4.f, 0.f, 0.f};

// The control points are added in the order P0 to P3, which fixes where the curve begins and ends.
// Callers create their TestWorld before calling this.
BizierPointCreator& Curve(int numOfPoint) {
    auto* curve = TestWorld::Object("Curve")->AddComponent<BizierPointCreator>();
    for (const Vector3& position : {P0, P1, P2, P3})
        curve->controlPoints.emplace_back(&TestWorld::Object("Control", position)->transform());
    curve->numOfPoint = numOfPoint;
    return *curve;
}

struct CurveCase {
    int numOfPoint;
    // For example, numOfPoint = 11 steps by 0.1 and keeps t = 0 to about 0.9, which is 10 points
    // without the end, while 5 steps by 0.25 and reaches 1 exactly.
    size_t points;  // t steps by 1 / (numOfPoint − 1) in single precision while t ≤ 1
    bool endIncluded;
};
std::ostream& operator<<(std::ostream& out, const CurveCase& c) {
    return out << c.numOfPoint;
}

class BezierCountTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(BezierCountTest, SamplesTheCurveAtEvenStepsOfItsParameter) {
    const CurveCase& c = GetParam();
    TestWorld world;
    const std::vector<Vector3> path = Curve(c.numOfPoint).GetPath();
    // An assertion, not an expectation, because front(), back() and the middle index below need a
    // path of the expected length.
    ASSERT_EQ(path.size(), c.points);
    ExpectNear(path.front(), P0, 0.f, "starts at the first control point");
    if (c.endIncluded) ExpectNear(path.back(), P3, 1e-5f, "ends at the last");
    // The middle of this symmetric curve: (P0 + 3 P1 + 3 P2 + P3) / 8.
    if (c.points % 2 == 1) ExpectNear(path[c.points / 2], {2.f, 3.f, 0.f}, 1e-5f, "middle");
}

// 1/4 and 1/2 add up to 1 exactly; 0.1f ten times lands just past 1, so the end is left out; 1/6 adds up to
// just below 1 and keeps it.
INSTANTIATE_TEST_SUITE_P(Counts, BezierCountTest,
                         ::testing::Values(CurveCase{5, 5, true}, CurveCase{3, 3, true},
                                           CurveCase{11, 10, false}, CurveCase{7, 7, true}),
                         [](const auto& info) { return "Of" + std::to_string(info.param.numOfPoint); });

TEST(PathTools, ABezierPathReversesAndDrawsItsPointsAndHandles) {
    TestWorld world;
    BizierPointCreator& curve = Curve(5);
    curve.reversePath = true;
    curve.drawGizmos = true;
    const std::vector<Vector3> path = curve.GetPath();
    ExpectNear(path.front(), P3, 1e-5f, "reversed");
    ExpectNear(path.back(), P0, 0.f);

    // The recorded shapes are static and outlive a single test, so they are cleared to count only
    // what this curve draws.
    VornExtension::GizmosExtension::Clear();
    curve.DrawGizmos();
    ASSERT_EQ(VornExtension::GizmosExtension::Spheres().size(), path.size());
    EXPECT_FLOAT_EQ(VornExtension::GizmosExtension::Spheres().front().radius, curve.gizmosSize);
    // The handles join P0 to P1 and P2 to P3 in the order of the control points; reversePath turns
    // only the sampled path around.
    const auto& lines = VornExtension::GizmosExtension::Lines();
    ASSERT_EQ(lines.size(), 2u);
    ExpectNear(lines[0].from, P0, 0.f, "first handle");
    ExpectNear(lines[0].to, P1, 0.f);
    ExpectNear(lines[1].from, P2, 0.f, "second handle");
    ExpectNear(lines[1].to, P3, 0.f);
}

TEST(PathTools, ASimplePathIsItsMarkersSplitEvenly) {
    TestWorld world;
    auto* simple = TestWorld::Object("Simple")->AddComponent<SimplePointCreator>();
    const std::vector<Vector3> markers{{0.f, 0.f, 0.f}, {6.f, 0.f, 0.f}, {6.f, 0.f, 6.f}};
    for (const Vector3& position : markers)
        simple->points.emplace_back(&TestWorld::Object("Marker", position)->transform());
    simple->numPoint = 7;
    const std::vector<Vector3> path = simple->GetPath();
    // The expected samples come from the same Split helper, so the test pins down that GetPath
    // passes on the markers in order and numPoint as the count.
    const std::vector<Vector3> expected = VornExtension::Vector3Extension::Split(markers, 7);
    ASSERT_EQ(path.size(), expected.size());
    for (size_t i = 0; i < path.size(); ++i)
        ExpectNear(path[i], expected[i], 0.f, "sample " + std::to_string(i));
}

TEST(PathTools, SpiralSortStacksTheChildrenIntoAStair) {
    TestWorld world;
    engine::GameObject* stair = TestWorld::Object("Stair", {5.f, 0.f, 0.f});
    auto* sort = stair->AddComponent<SpiralSortP>();
    sort->stepHeight = 0.25f;
    sort->stepAngle = 30.f;
    // The children start away from the axis, so Sort has to overwrite x and z as well as the
    // height.
    for (int i = 0; i < 4; ++i)
        TestWorld::Child(*stair, "Step")->transform().SetLocalPosition({3.f, 3.f, 3.f});
    sort->Sort();
    for (int i = 0; i < 4; ++i) {
        // Step i rises by 0.25 and turns by 30 degrees from zero, so the last one, i = 3, sits at
        // 0.75 and 90 degrees. The values are local, so the stair's own place at x = 5 does not
        // enter into them.
        const engine::Transform& step = *stair->transform().GetChild(i);
        ExpectNear(step.LocalPosition(), {0.f, 0.25f * i, 0.f}, 1e-6f, "step " + std::to_string(i));
        EXPECT_NEAR(step.LocalEulerAngles().y, 30.f * i, 1e-3f);
    }
}

}  // namespace
