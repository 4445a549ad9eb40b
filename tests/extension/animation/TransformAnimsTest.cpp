/*
 * Checks animations that move, scale or turn an object: bobbing along an axis, pulsing, spinning,
 * swinging and shaking. The fixture makes each one inactive under a parent, the test sets its
 * fields and wakes it, and frames are then stepped while the local transform is sampled. Several
 * tests keep the lowest and highest value seen, since the exact frame of a turning point is not
 * fixed. Pausing the time scale shows which clock an animation follows. Stop differs between them:
 * a yoyo stays where it is, while the others go back to a rest value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "extension/GizmosExtension.h"
#include "extension/animation/ClockWiseAnimation.h"
#include "extension/animation/ScaleAnim.h"
#include "extension/animation/ShakingAnim.h"
#include "extension/animation/SpinningAnim.h"
#include "extension/animation/YoYoAnimation.h"
#include "tests/support/ExpectVector.h"
#include "tests/support/TestWorld.h"

using engine::Vector3;
using namespace VornExtension::Animation;

namespace {

class TransformAnimsTest : public ::testing::Test, public TestWorld {
  protected:
    // Seconds of one frame; tweens and routines start within a frame or two of being asked for.
    const float frameSeconds = 1.f / static_cast<float>(engine.Settings().fps);

    // An inactive object at `position` under a parent, so that fields can be set before it wakes.
    template <class T>
    T& Make(const Vector3& position = Vector3{0.f}) {
        // The parent's own {7, 7, 7} keeps local and world values apart, so an animation that
        // mixed up the two spaces would miss the expected numbers.
        engine::GameObject* parent = Object("Parent", {7.f, 7.f, 7.f});
        engine::GameObject* object = Child(*parent, "Anim");
        object->SetActive(false);
        object->transform().SetLocalPosition(position);
        return *object->AddComponent<T>();
    }
    static void Wake(engine::Component& anim) { anim.gameObject().SetActive(true); }
    // Brings angles into one range around zero, so that 300 and -60 degrees compare as equal.
    static float Angle(float degrees) { return engine::WrapAngle180(degrees); }
};

// One placement of the stroke. The values first and second are the offsets of its two ends from
// the starting position, along the axis, in the order they are visited.
struct PathCase {
    const char* name;
    AnimPivot pivot;
    bool reverse;
    float first;
    float second;
};
// GoogleTest finds this by argument-dependent lookup and prints the case by name in its messages,
// in place of the raw bytes of the struct.
void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class YoYoPathTest : public TransformAnimsTest, public ::testing::WithParamInterface<PathCase> {};

// Along the axis from the position it stands at, 2 units long.
TEST_P(YoYoPathTest, TheStrokeLiesWhereThePivotPutsIt) {
    const PathCase& c = GetParam();
    YoYoAnimation& yoyo = Make<YoYoAnimation>({1.f, 5.f, 3.f});
    yoyo.axis = AnimAxis::Z;
    yoyo.distance = 2.f;
    yoyo.pivot = c.pivot;
    yoyo.reverse = c.reverse;
    const std::array<Vector3, 2> path = yoyo.GetMovePath();
    // The object stands at z = 3, so the centred case runs from 2 to 4 and its reverse from 4 to
    // 2, while x and y keep their values.
    ExpectNear(path[0], {1.f, 5.f, 3.f + c.first});
    ExpectNear(path[1], {1.f, 5.f, 3.f + c.second});

    // The spheres are kept in a shared list, so it is emptied first to count just the two drawn
    // here.
    VornExtension::GizmosExtension::Clear();
    yoyo.DrawGizmos();
    const auto& spheres = VornExtension::GizmosExtension::Spheres();
    ASSERT_EQ(spheres.size(), 2u);
    ExpectNear(spheres[1].center, yoyo.transform().Parent()->TransformPoint(path[1]), 1e-4f,
               "drawn in the parent's space");
}

// With a distance of 2, Positive starts at the object, Negative ends there and Center puts 1 unit
// on either side. Reversing swaps the two ends and leaves the stroke in the same place.
INSTANTIATE_TEST_SUITE_P(Pivots, YoYoPathTest,
                         ::testing::Values(PathCase{"Positive", AnimPivot::Positive, false, 0.f, 2.f},
                                           PathCase{"Center", AnimPivot::Center, false, -1.f, 1.f},
                                           PathCase{"Negative", AnimPivot::Negative, false, -2.f, 0.f},
                                           PathCase{"PositiveReversed", AnimPivot::Positive, true, 2.f, 0.f},
                                           PathCase{"CenterReversed", AnimPivot::Center, true, 1.f, -1.f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Played again after being moved, it bobs around the new place; with alwayUpdate it bobs while paused.
TEST_F(TransformAnimsTest, AYoYoBobsAroundWhereItStoodWhenPlayedWithItsPausesAtTheEnds) {
    YoYoAnimation& yoyo = Make<YoYoAnimation>({0.f, 1.f, 0.f});
    yoyo.distance = 0.5f;
    yoyo.pivot = AnimPivot::Center;
    yoyo.timeDo = 1.f;
    yoyo.useStay = true;
    yoyo.timeStay1 = 0.5f;
    Wake(yoyo);
    engine.Tick();
    yoyo.Stop();
    // Moved between Stop and Play, so the second Play must take y = 4 as its centre. With a
    // distance of 0.5 the stroke then runs from 3.75 to 4.25.
    yoyo.transform().SetLocalPosition({0.f, 4.f, 0.f});
    engine::Time::SetTimeScale(0.f);
    yoyo.Play();
    // Read before any frame has run, so Play itself must have set the position.
    EXPECT_NEAR(yoyo.transform().LocalPosition().y, 3.75f, 1e-5f) << "placed at the first point";

    float low = 10.f, high = -10.f;
    // Negative means not seen yet. Each time is stored once, at the first frame that meets its
    // condition.
    float reachedTopAt = -1.f, leftTopAt = -1.f;
    const float start = engine::Time::RealTime();
    for (int frame = 0; frame < 60 * 5; ++frame) {
        engine.Tick();
        const float y = yoyo.transform().LocalPosition().y;
        low = std::min(low, y);
        high = std::max(high, y);
        if (reachedTopAt < 0.f && y > 4.25f - 1e-4f) reachedTopAt = engine::Time::RealTime() - start;
        // Leaving needs a larger gap, 1e-3, than arriving, 1e-4, so a tiny wobble at the top does
        // not count as the end of the pause.
        if (reachedTopAt >= 0.f && leftTopAt < 0.f && y < 4.25f - 1e-3f)
            leftTopAt = engine::Time::RealTime() - start;
    }
    EXPECT_NEAR(low, 3.75f, 1e-4f);
    EXPECT_NEAR(high, 4.25f, 1e-4f);
    EXPECT_NEAR(reachedTopAt, yoyo.timeDo, 3 * frameSeconds);
    EXPECT_NEAR(leftTopAt - reachedTopAt, yoyo.timeStay1, 3 * frameSeconds) << "waits at the far end";

    yoyo.Stop();
    const float stoppedAt = yoyo.transform().LocalPosition().y;
    engine.RunFrames(30);
    EXPECT_EQ(yoyo.transform().LocalPosition().y, stoppedAt);
}

TEST_F(TransformAnimsTest, AYoYoOnTheGameClockStandsStillWhilePaused) {
    YoYoAnimation& yoyo = Make<YoYoAnimation>();
    yoyo.alwayUpdate = false;
    yoyo.timeDelay = 0.5f;
    Wake(yoyo);
    engine.Tick();
    engine::Time::SetTimeScale(0.f);
    // Longer than the 0.5 s delay, so a delay counted on real time would have run out and the
    // object would have moved.
    RunSeconds(2.0);
    EXPECT_EQ(yoyo.transform().LocalPosition().y, 0.f);
    engine::Time::SetTimeScale(1.f);
    // The delay plus half a stroke. The check asks for clear movement and no exact height, so it
    // does not depend on the easing.
    RunSeconds(yoyo.timeDelay + yoyo.timeDo / 2.f);
    EXPECT_GT(yoyo.transform().LocalPosition().y, 0.02f);
}

// Its two strokes are made at the first pass and restarted after, so the live tweens stay at two however
// long it bobs; playing again while it runs drops them and bobs from where it is; a stop holds it there.
TEST_F(TransformAnimsTest, AYoYoMakesItsTwoStrokesOncePerPlay) {
    YoYoAnimation& yoyo = Make<YoYoAnimation>();
    yoyo.distance = 1.f;
    yoyo.timeDo = 0.5f;
    yoyo.ease = engine::Ease::Linear;
    // The count covers all live tweens, so later checks are made relative to this one.
    const int before = engine::Tweens::ActiveCount();
    Wake(yoyo);
    engine.Tick();
    EXPECT_EQ(engine::Tweens::ActiveCount(), before + 1) << "the outward stroke only";
    float low = 10.f, high = -10.f;
    // Three seconds hold about six strokes of 0.5 s. A yoyo that made a new tween for each would
    // soon pass the limit of two.
    for (int frame = 0; frame < 60 * 3; ++frame) {
        engine.Tick();
        low = std::min(low, yoyo.transform().LocalPosition().y);
        high = std::max(high, yoyo.transform().LocalPosition().y);
        ASSERT_LE(engine::Tweens::ActiveCount(), before + 2) << "frame " << frame;
    }
    EXPECT_EQ(engine::Tweens::ActiveCount(), before + 2);
    EXPECT_NEAR(low, 0.f, 1e-4f);
    EXPECT_NEAR(high, 1.f, 1e-4f);

    // Mid-way out (3.25 strokes in), played again: it bobs from here, with strokes of its own.
    RunSeconds(yoyo.timeDo * 0.25f);
    const float from = yoyo.transform().LocalPosition().y;
    ASSERT_GT(from, 0.05f);
    ASSERT_LT(from, 0.95f);
    yoyo.Play();
    // Play drops the old tweens before it returns, and the first new stroke is not made until the
    // next frame.
    EXPECT_EQ(engine::Tweens::ActiveCount(), before) << "the old strokes are gone";
    engine.Tick();
    EXPECT_EQ(engine::Tweens::ActiveCount(), before + 1);
    // The extremes start afresh, because the new path runs from the present height to 1 unit above
    // it and the old low of 0 no longer applies.
    low = 10.f, high = -10.f;
    for (int frame = 0; frame < 60 * 2; ++frame) {
        engine.Tick();
        low = std::min(low, yoyo.transform().LocalPosition().y);
        high = std::max(high, yoyo.transform().LocalPosition().y);
    }
    EXPECT_EQ(engine::Tweens::ActiveCount(), before + 2);
    EXPECT_NEAR(low, from, 1e-4f);
    EXPECT_NEAR(high, from + 1.f, 1e-4f);

    // Stopped mid-stroke, it stays where it is and keeps no tween.
    RunSeconds(yoyo.timeDo * 0.5f);
    yoyo.Stop();
    EXPECT_EQ(engine::Tweens::ActiveCount(), before);
    const float stoppedAt = yoyo.transform().LocalPosition().y;
    RunSeconds(1.0);
    EXPECT_EQ(yoyo.transform().LocalPosition().y, stoppedAt);
}

// 90 % every second by default: down in 0.5 s, up in 0.5 s, on real time.
TEST_F(TransformAnimsTest, AScaleAnimWithDefaultsPulsesToNinetyPercentEverySecond) {
    ScaleAnim& pulse = Make<ScaleAnim>();
    engine::Time::SetTimeScale(0.f);
    Wake(pulse);
    engine.Tick();
    const float start = engine::Time::RealTime();
    float smallestAt = -1.f, smallest = 2.f;
    for (int frame = 0; frame < 60; ++frame) {
        engine.Tick();
        const float x = pulse.transform().LocalScale().x;
        // A strict comparison keeps the time of the first frame at the smallest scale and ignores
        // later equal ones.
        if (x < smallest) {
            smallest = x;
            smallestAt = engine::Time::RealTime() - start;
        }
    }
    EXPECT_NEAR(smallest, 0.9f, 1e-3f);
    EXPECT_NEAR(smallestAt, pulse.time, 2 * frameSeconds);
    EXPECT_NEAR(pulse.transform().LocalScale().x, 1.f, 1e-3f) << "back to full size after a second";
    // One and a half pulses in, the scale is at its smallest again. Stopping there shows that Stop
    // restores the full scale.
    RunSeconds(pulse.time);
    EXPECT_NEAR(pulse.transform().LocalScale().x, 0.9f, 1e-3f) << "the next pulse";
    pulse.Stop();
    ExpectNear(pulse.transform().LocalScale(), pulse.originalScale);
}

TEST_F(TransformAnimsTest, ASpinTurnsOnceEveryTimeDoOnRealTimeAndStopTurnsItBack) {
    for (const bool reverse : {false, true}) {
        SpinningAnim& spin = Make<SpinningAnim>();
        // A starting angle other than 0 shows that the turn is added to the object's own angle and
        // that Stop returns to it.
        spin.gameObject().transform().SetLocalEulerAngles({0.f, 30.f, 0.f});
        spin.spinY = true;
        spin.reverseY = reverse;
        spin.timeDo = 4.f;
        engine::Time::SetTimeScale(0.f);
        Wake(spin);
        engine.Tick();
        RunSeconds(1.0);
        // A turn of 4 s makes 90 degrees in 1 s: from 30 to 120, or to -60 in reverse. The 2
        // degree tolerance is a little over one frame, 1.5 degrees at 60 frames a second.
        EXPECT_NEAR(Angle(spin.transform().LocalEulerAngles().y), Angle(30.f + (reverse ? -90.f : 90.f)), 2.f)
            << "reverse " << reverse;
        RunSeconds(2.0);
        // After 3 s the forward spin stands at 300, which wraps to -60, and the reversed one at
        // -240, which wraps to 120. Going the short way round would end elsewhere at one of the
        // two checks.
        EXPECT_NEAR(Angle(spin.transform().LocalEulerAngles().y), Angle(30.f + (reverse ? -270.f : 270.f)),
                    2.f)
            << "reverse " << reverse << ": no shortcut";
        spin.Stop();
        EXPECT_NEAR(spin.transform().LocalEulerAngles().y, 30.f, 1e-3f);
        EXPECT_EQ(SpinningAnim::GetMult(reverse), reverse ? -1.f : 1.f);
    }
}

TEST_F(TransformAnimsTest, AClockWiseSwingGoesFromStartToEndAndBackAndStopLeavesTheRootAngle) {
    ClockWiseAnimation& swing = Make<ClockWiseAnimation>();
    swing.rootAngle = 5.f;
    Wake(swing);
    engine.Tick();
    // Each extreme starts at the opposite end, so the first sample replaces them both for a swing
    // within 90 degrees.
    float low = 90.f, high = -90.f;
    for (int frame = 0; frame < 70; ++frame) {
        engine.Tick();
        const float z = Angle(swing.transform().LocalEulerAngles().z);
        low = std::min(low, z);
        high = std::max(high, z);
    }
    EXPECT_NEAR(low, swing.startAngle.z, 0.05f);
    EXPECT_NEAR(high, swing.endAngle.z, 0.05f);
    // Stop turns to rootAngle, which is set apart from the two ends of the swing.
    swing.Stop();
    EXPECT_NEAR(Angle(swing.transform().LocalEulerAngles().z), 5.f, 1e-3f);
}

TEST_F(TransformAnimsTest, AShakeStaysWithinItsStrengthAndStopPutsTheObjectBack) {
    ShakingAnim& shake = Make<ShakingAnim>({1.f, 2.f, 3.f});
    shake.strength = 0.3f;
    shake.timeDo = 0.5f;
    Wake(shake);
    engine.Tick();
    float farthest = 0.f;
    // 90 frames are 1.5 s, three times timeDo, so the shake is sampled well past its first run.
    for (int frame = 0; frame < 90; ++frame) {
        engine.Tick();
        farthest = std::max(farthest, glm::length(shake.transform().LocalPosition() - shake.rootPosition));
    }
    // The lower bound is needed because an object that never moved would pass the upper one.
    EXPECT_GT(farthest, 0.05f) << "it shakes";
    EXPECT_LE(farthest, shake.strength + 1e-4f);
    engine::Time::SetTimeScale(0.f);
    const Vector3 held = shake.transform().LocalPosition();
    engine.RunFrames(10);
    // A tolerance of 0 asks for the very same position, not just a close one.
    ExpectNear(shake.transform().LocalPosition(), held, 0.f, "stands still while paused");
    shake.Stop();
    ExpectNear(shake.transform().LocalPosition(), {1.f, 2.f, 3.f});
}

}  // namespace
