/*
 * Drives transforms and text with tweens and compares the result at chosen frames with values
 * worked out by hand. Most tests build a fresh engine per case, so no tween or object carries over
 * to the next one. Thirty frames make half a second, and linear easing is set wherever a value is
 * read partway, so that progress equals elapsed time over duration. Rotations are compared by what
 * they do to an object, not component by component.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestSupport.h"
#include "tests/support/ExpectVector.h"

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Quaternion;
using engine::Transform;
using engine::Tweens;
using engine::Vector3;
using tween_test::kTolerance;

namespace {

// Same rotation, whichever sign the quaternion carries.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so this
    // tolerance lets through a difference of up to about 1.6 degrees.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.f, kTolerance);
}

TEST(TransformTween, JumpArcsPeakAtTheirPowerAndLandOnTheEnd) {
    struct Case {
        int jumps;
        int frame;
        Vector3 expected;
    };
    // One second from (0,0,0) to (4,0,0), two units high.
    const Case cases[] = {
        {1, 15, {1, 1.5f, 0}}, {1, 30, {2, 2, 0}}, {2, 15, {1, 2, 0}}, {2, 30, {2, 0, 0}}, {2, 60, {4, 0, 0}},
    };
    for (const Case& c : cases) {
        engine::Engine engine;
        Transform& transform = GameObject::Create("Jumper")->transform();
        Tweens::Jump(transform, {4, 0, 0}, 2.f, c.jumps, 1.f).SetEase(Ease::Linear);
        engine.RunFrames(c.frame);
        SCOPED_TRACE(testing::Message() << c.jumps << " jumps, frame " << c.frame);
        ExpectNear(transform.Position(), c.expected);
    }
}

TEST(TransformTween, PathReportsEachWaypointAsItPassesIt) {
    const float d = 1.01f;  // segments whose ends fall between frames at 1 unit per second
    struct Case {
        const char* name;
        Vector3 start;
        std::vector<Vector3> points;
        int loops;
        LoopType type;
        std::vector<int> waypoints;
        Vector3 end;
    };
    // A restarting path reports waypoint 0 again when its second pass begins. Back and forth, the
    // far end is reported once at the turn, and the way back counts down from there.
    const Case cases[] = {
        // Off the path: where it stands becomes waypoint 0 and the points follow from 1.
        {"from off the path",
         {0, 0, 0},
         {{d, 0, 0}, {d, 0, d}, {0, 0, d}},
         1,
         LoopType::Restart,
         {0, 1, 2, 3},
         {0, 0, d}},
        // On the first point: the points are the waypoints.
        {"restarting",
         {0, 0, 0},
         {{0, 0, 0}, {d, 0, 0}, {d, 0, d}},
         2,
         LoopType::Restart,
         {0, 1, 2, 0, 1, 2},
         {d, 0, d}},
        {"back and forth",
         {0, 0, 0},
         {{0, 0, 0}, {d, 0, 0}, {d, 0, d}},
         2,
         LoopType::Yoyo,
         {0, 1, 2, 1, 0},
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        engine::Engine engine;
        Transform& transform = GameObject::Create("Platform")->transform();
        transform.SetPosition(c.start);
        std::vector<int> reached;
        // The last argument is a speed here, since the tween is made speed-based below: 1 unit per
        // second.
        Tweens::Path(transform, c.points, 1.f)
            .SetSpeedBased()
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnWaypointChange([&](int waypoint) { reached.push_back(waypoint); });
        // The longest case travels 4.04 units and so needs just over 4 seconds; 500 frames leave
        // room for any surplus report to show up.
        engine.RunFrames(500);
        EXPECT_EQ(reached, c.waypoints) << c.name;
        ExpectNear(transform.Position(), c.end);
    }
}

TEST(TransformTween, PathWaypointsArriveWhenThePathReachesThem) {
    engine::Engine engine;
    Transform& transform = GameObject::Create("Monster")->transform();
    // Shared with the callback, which pairs each waypoint with the frame being run; the loop below
    // must use this same variable.
    int frame = 0;
    std::vector<std::pair<int, int>> reached;  // waypoint, frame
    // 1.01 units per segment at 1 unit per second: points at 1.01 s, 2.02 s, 3.03 s (frames 61, 122, 182).
    Tweens::Path(transform, {{1.01f, 0, 0}, {1.01f, 0, 1.01f}, {0, 0, 1.01f}}, 1.f)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnWaypointChange([&](int waypoint) { reached.emplace_back(waypoint, frame); });
    for (frame = 1; frame <= 200; ++frame) {
        engine.Tick();
        // After 1.5 s the first 1.01 units are used up on the first segment, which leaves 0.49 on
        // the second.
        if (frame == 90) ExpectNear(transform.Position(), {1.01f, 0, 1.5f - 1.01f});
    }
    // Arrival falls in the first frame at or after the exact time: 1.01 s is 60.6 frames, hence
    // 61. Waypoint 0 is the start and is reported in the first tick.
    const std::vector<std::pair<int, int>> expected{{0, 1}, {1, 61}, {2, 122}, {3, 182}};
    EXPECT_EQ(reached, expected);
}

TEST(TransformTween, RotationsTakeTheShortWayAndSpinsGoAllTheWayRound) {
    engine::Engine engine;
    Transform& turner = GameObject::Create("Turner")->transform();
    Transform& spinner = GameObject::Create("Spinner")->transform();
    // From 350 to 10 degrees the short way is 20 degrees through 0, so the halfway check expects
    // 0; the long way round would be at 180 there.
    turner.SetEulerAngles({0, 350, 0});
    Tweens::Rotate(turner, Vector3{0, 10, 0}, 1.f).SetEase(Ease::Linear);
    // A full turn ends in the rotation it began with, so blending between the two end rotations
    // would not move at all. The check at 180 degrees shows that the angle itself is tweened.
    Tweens::LocalSpin(spinner, {0, 360, 0}, 1.f).SetEase(Ease::Linear);

    engine.RunFrames(30);
    ExpectSameRotation(turner.Rotation(), engine::EulerToRotation({0, 0, 0}));
    ExpectSameRotation(spinner.LocalRotation(), engine::EulerToRotation({0, 180, 0}));
    engine.RunFrames(30);
    ExpectSameRotation(turner.Rotation(), engine::EulerToRotation({0, 10, 0}));
    ExpectSameRotation(spinner.LocalRotation(), engine::IdentityRotation);
}

// Each transform tween drives its own property in its own space: a child of a moved, turned and scaled
// parent tells world from local apart.
TEST(TransformTween, EachTweenDrivesItsPropertyInItsSpace) {
    struct Case {
        const char* name;
        std::function<void(Transform&)> start;
        std::function<void(const Transform&)> check;
    };
    // The parent's rotation, while the next one is the goal of the rotation tweens. They differ so
    // that a world rotation cannot be mistaken for a local one.
    const Quaternion turned = engine::EulerToRotation({0, 90, 0});
    const Quaternion tilted = engine::EulerToRotation({30, 0, 0});
    const Case cases[] = {
        {"Move",
         [](Transform& t) {
             Tweens::Move(t, {4, 5, 6}, 0.5f);
         },
         [](const Transform& t) {
             ExpectNear(t.Position(), {4, 5, 6});
         }},
        {"LocalMove",
         [](Transform& t) {
             Tweens::LocalMove(t, {4, 5, 6}, 0.5f);
         },
         [](const Transform& t) {
             ExpectNear(t.LocalPosition(), {4, 5, 6});
         }},
        {"MoveY", [](Transform& t) { Tweens::MoveY(t, 7, 0.5f); },
         [](const Transform& t) { EXPECT_NEAR(t.Position().y, 7.f, kTolerance); }},
        {"LocalMoveZ", [](Transform& t) { Tweens::LocalMoveZ(t, -2, 0.5f); },
         [](const Transform& t) {
             // X and Y keep the child's starting values, which shows that a single-axis tween
             // leaves the other axes alone.
             ExpectNear(t.LocalPosition(), {1, 0, -2});
         }},
        {"Scale", [](Transform& t) { Tweens::Scale(t, 3.f, 0.5f); },
         [](const Transform& t) {
             ExpectNear(t.LocalScale(), {3, 3, 3});
         }},
        {"Rotate", [&](Transform& t) { Tweens::Rotate(t, tilted, 0.5f); },
         [&](const Transform& t) { ExpectSameRotation(t.Rotation(), tilted); }},
        {"LocalRotate", [&](Transform& t) { Tweens::LocalRotate(t, tilted, 0.5f); },
         [&](const Transform& t) { ExpectSameRotation(t.LocalRotation(), tilted); }},
        {"LocalPath",
         [](Transform& t) {
             Tweens::LocalPath(t, {{1, 0, 1}, {1, 2, 1}}, 0.5f);
         },
         [](const Transform& t) {
             ExpectNear(t.LocalPosition(), {1, 2, 1});
         }},
        {"Path",
         [](Transform& t) {
             Tweens::Path(t, {{1, 0, 1}, {1, 2, 1}}, 0.5f);
         },
         [](const Transform& t) {
             ExpectNear(t.Position(), {1, 2, 1});
         }},
    };
    for (const Case& c : cases) {
        engine::Engine engine;
        Transform& parent = GameObject::Create("Parent")->transform();
        parent.SetPosition({10, 0, 0});
        parent.SetRotation(turned);
        parent.SetLocalScale({2, 2, 2});
        Transform& child = GameObject::Create("Child")->transform();
        // The local position is set after the parenting, so the child starts at (1, 0, 0) in the
        // parent's space. With the parent's scale of 2 that is two units from the parent in the
        // world.
        child.SetParent(&parent, false);
        child.SetLocalPosition({1, 0, 0});
        c.start(child);
        // Exactly the 0.5 s the tweens last. Only the end state is checked, so the default ease
        // does not matter.
        engine.RunFrames(30);
        SCOPED_TRACE(c.name);
        c.check(child);
    }
}

// A spin adds its angles on top of the start rotation, in the start's own axes, about one axis or several.
TEST(TransformTween, SpinsTurnAboutTheirStartAxesBySeveralAxesOrOne) {
    const Vector3 spins[] = {{0, 360, 0}, {90, 0, 0}, {0, 0, -180}, {30, 60, 0}, {45, 90, 120}};
    const Quaternion start = engine::EulerToRotation({10, 20, 30});
    for (const Vector3& degrees : spins) {
        engine::Engine engine;
        Transform& spinner = GameObject::Create("Spinner")->transform();
        spinner.SetLocalRotation(start);
        Tweens::LocalSpin(spinner, degrees, 1.f).SetEase(Ease::Linear).SetLoops(2, LoopType::Incremental);
        // A quarter of the one-second pass, so a spin of (45, 90, 120) should have added (11.25,
        // 22.5, 30).
        engine.RunFrames(15);
        SCOPED_TRACE(testing::Message() << degrees.x << ", " << degrees.y << ", " << degrees.z);
        // The spin is multiplied on the right of the start, which applies it in the start's own
        // axes.
        ExpectSameRotation(spinner.LocalRotation(), start * engine::EulerToRotation(degrees * 0.25f));
        // Now 75 frames in: one whole pass and a quarter of the next. Incremental looping adds up,
        // which gives 1.25 times the angles.
        engine.RunFrames(60);
        ExpectSameRotation(spinner.LocalRotation(), start * engine::EulerToRotation(degrees * 1.25f));
    }
}

TEST(TransformTween, ShakeStaysWithinItsStrengthAndComesBackToRest) {
    engine::Engine engine;
    Transform& transform = GameObject::Create("Shaker")->transform();
    transform.SetLocalPosition({1, 2, 3});
    Tweens::ShakeLocalPosition(transform, 0.5f, 0.3f);
    float farthest = 0;
    // Stops one frame short of the 0.5 s duration, because the last frame must bring the transform
    // back and is checked by itself.
    for (int frame = 0; frame < 29; ++frame) {
        engine.Tick();
        const float away = glm::length(transform.LocalPosition() - Vector3(1, 2, 3));
        EXPECT_LE(away, 0.3f + kTolerance);
        farthest = std::max(farthest, away);
    }
    // Without this lower bound, a shake that does not move at all would pass.
    EXPECT_GT(farthest, 0.1f);
    engine.Tick();
    ExpectNear(transform.LocalPosition(), {1, 2, 3});
}

TEST(TransformTween, TextTypesOneCharacterAtATimeKeepingTagsWhole) {
    struct Case {
        std::string text;
        bool richText;
        int characters;  // typed at 6 frames each
        int frame;
        std::string expected;
    };
    // With rich text, tags take no typing time: "<b>Hi</b> you" has 6 characters to type, and the
    // closing tag appears together with the "i" at frame 12. As plain text the same string counts
    // 13, so 18 frames show just "<b>". The last literal is split because the "b" would otherwise
    // be read as part of the hex escape.
    const Case cases[] = {
        {"<b>Hi</b> you", true, 6, 5, ""},
        {"<b>Hi</b> you", true, 6, 6, "<b>H"},
        {"<b>Hi</b> you", true, 6, 12, "<b>Hi</b>"},
        {"<b>Hi</b> you", true, 6, 18, "<b>Hi</b> "},
        {"<b>Hi</b> you", true, 6, 36, "<b>Hi</b> you"},
        {"<b>Hi</b> you", false, 13, 18, "<b>"},
        {"a\xc3\xb1"
         "b",
         true, 3, 12, "a\xc3\xb1"},  // a two-byte character is never cut in half
    };
    for (const Case& c : cases) {
        engine::Engine engine;
        // Differs from every expected text, so the empty result at frame 5 must come from the
        // tween's own call.
        std::string shown = "unset";
        Tweens::Text([&](const std::string& text) { shown = text; }, c.text, 0.1f * c.characters, c.richText)
            .SetEase(Ease::Linear);
        engine.RunFrames(c.frame);
        EXPECT_EQ(shown, c.expected) << c.text << " at frame " << c.frame;
    }
}

}  // namespace
