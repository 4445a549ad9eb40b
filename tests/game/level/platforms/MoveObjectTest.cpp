/*
 * Tests a platform that travels along marker points: how its path is built from the markers, when
 * it sets off and how fast, which way it faces, and that its tween ends with it. The tests share
 * an L-shaped route of two 10 m legs, so times and headings can be worked out by hand. Those that
 * run frames check the position or heading at moments counted from the start of the travel.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/level/platforms/MoveObjectP.h"
#include "tests/support/ExpectVector.h"
#include "tests/support/TestWorld.h"

using engine::Vector3;

namespace {

// Three markers making an L: 10 m along +z, then 10 m along +x.
const Vector3 A{0.f, 0.f, 0.f};
const Vector3 B{0.f, 0.f, 10.f};
const Vector3 C{10.f, 0.f, 10.f};

struct PathPlatformWorld : TestWorld {
    MoveObjectP& Platform() {
        // Placed off the route, so a platform that is still waiting can be told from one that has
        // already jumped to A.
        auto* platform = Object("Platform", {-5.f, 0.f, -5.f})->AddComponent<MoveObjectP>();
        for (const Vector3& position : {A, B, C})
            platform->points.emplace_back(&Object("Marker", position)->transform());
        return *platform;
    }
    // The platform's heading about the vertical axis, in degrees [0, 360).
    static float Yaw(const engine::Quaternion& rotation) { return engine::RotationToEuler(rotation).y; }
};

struct PathCase {
    const char* name;
    bool closedPath;
    bool reversePath;
    std::vector<Vector3> path;
};
// GoogleTest prints a failing case by this name instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const PathCase& c) {
    return out << c.name;
}

class PathOrderTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathOrderTest, TheMarkersAreClosedThenReversed) {
    const PathCase& c = GetParam();
    PathPlatformWorld world;
    MoveObjectP& platform = world.Platform();
    platform.closedPath = c.closedPath;
    platform.reversePath = c.reversePath;
    const std::vector<Vector3> path = platform.BuildPath();
    ASSERT_EQ(path.size(), c.path.size());
    for (size_t i = 0; i < path.size(); ++i)
        ExpectNear(path[i], c.path[i], 0.f, "point " + std::to_string(i));
}

// The last case fixes the order of the two steps. Closing A, B, C gives A, B, C, A, which reversed
// is A, C, B, A; reversing first and closing afterwards would give C, B, A, C.
INSTANTIATE_TEST_SUITE_P(Orders, PathOrderTest,
                         ::testing::Values(PathCase{"AsAuthored", false, false, {A, B, C}},
                                           PathCase{"Closed", true, false, {A, B, C, A}},
                                           PathCase{"Reversed", false, true, {C, B, A}},
                                           PathCase{"ClosedThenReversed", true, true, {A, C, B, A}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MoveObjectP, WaitsItsDelayThenRunsFromTheFirstPointAtItsSpeed) {
    PathPlatformWorld world;
    MoveObjectP& platform = world.Platform();
    platform.timeDelay = 0.5f;
    platform.baseSpeed = true;
    platform.timeMove = 10.f;  // m/s: each pass of 20 m takes 2 s
    world.RunSeconds(0.4);
    ExpectNear(platform.transform().Position(), {-5.f, 0.f, -5.f}, 0.f, "still waiting where placed");
    // Uses up the rest of the 0.5 s delay, so the seconds that follow count from the moment the
    // platform sets off.
    world.RunSeconds(0.1);
    world.RunSeconds(1.0);
    // The tolerance of 0.35 m is 0.035 s of travel at 10 m/s, room for the start and the check
    // falling on slightly different frames.
    ExpectNear(platform.transform().Position(), B, 0.35f, "half way after 1 s");
    world.RunSeconds(1.0);
    ExpectNear(platform.transform().Position(), C, 0.35f, "at the end after 2 s");
    world.RunSeconds(2.0);
    ExpectNear(platform.transform().Position(), A, 0.35f, "back and forth by default");
}

// On the way out the platform faces the next point; on reaching the last one it turns, over several
// frames, to face the point before it, and on reaching the first again it faces the second.
TEST(MoveObjectP, LookAtTargetTurnsGraduallyTowardWhereItHeads) {
    PathPlatformWorld world;
    MoveObjectP& platform = world.Platform();
    // With baseSpeed left alone, timeMove is the duration of the whole pass: 20 m in 4 s, and so 2
    // s for each 10 m leg.
    platform.timeMove = 4.f;  // 2 s a leg
    platform.lookAtTarget = true;
    platform.rotationSpeed = 3.f;
    // These two frames also put each later check just past the arrival at a point, when the next
    // heading has already been chosen.
    world.engine.RunFrames(2);
    EXPECT_NEAR(PathPlatformWorld::Yaw(platform.targetQ), 0.f, 0.01f) << "A faces B: +z";
    world.RunSeconds(2.0);
    EXPECT_NEAR(PathPlatformWorld::Yaw(platform.targetQ), 90.f, 0.01f) << "B faces C: +x";
    world.RunSeconds(2.0);
    // tempDir is true on the way back from C to A and false again once the platform has reached A.
    ASSERT_TRUE(platform.tempDir);
    EXPECT_NEAR(PathPlatformWorld::Yaw(platform.targetQ), 270.f, 0.01f) << "C faces B: -x";
    // targetQ flips to the new heading at once, while the transform follows at rotationSpeed. The
    // angle to -x is therefore still large here and has to be smaller 0.2 s later.
    const float turn = engine::AngleBetween(platform.transform().Forward(), {-1.f, 0.f, 0.f});
    EXPECT_GT(turn, 30.f) << "the turn has only begun";
    world.RunSeconds(0.2);
    EXPECT_LT(engine::AngleBetween(platform.transform().Forward(), {-1.f, 0.f, 0.f}), turn) << "and goes on";
    // Together with the 0.2 s above this makes up one 2 s leg, which brings the platform back to
    // B.
    world.RunSeconds(1.8);
    EXPECT_NEAR(PathPlatformWorld::Yaw(platform.targetQ), 180.f, 0.01f) << "B on the way back faces A: -z";
    world.RunSeconds(2.0);
    EXPECT_FALSE(platform.tempDir);
    EXPECT_NEAR(PathPlatformWorld::Yaw(platform.targetQ), 0.f, 0.01f) << "A again faces B";
}

TEST(MoveObjectP, DestroyingItStopsThePath) {
    PathPlatformWorld world;
    MoveObjectP& platform = world.Platform();
    world.RunSeconds(0.2);
    ASSERT_TRUE(platform.tween.IsPlaying());
    // Destroys the component alone. The tween is counted engine-wide, so the count reaches 0 only
    // if the component stops it when it goes.
    engine::GameObject::Destroy(&platform);
    world.engine.Tick();
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

}  // namespace
