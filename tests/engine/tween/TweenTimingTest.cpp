/*
 * Pins down when tweens update, start, loop and complete, counted in frames of 1/60 s. Most values
 * are linear, so the expected number is the end value times elapsed time over duration. The later
 * tests swap the clock that drives a tween: scaled game time, real time or the fixed physics step.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Time;
using engine::Tween;
using engine::Tweens;
using engine::UpdateMode;
using tween_test::kTolerance;

namespace {

// A float tweened from 0 to `end`, Linear, so expected values read straight off the clock.
Tween LinearValue(float& value, float end, float duration) {
    // Both callbacks hold the float by reference, so it has to outlive the tween.
    return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
}

TEST(TweenTiming, MoveEndsExactlyAtItsDurationAndCompletesOnce) {
    engine::Engine engine;
    engine::Transform& transform = GameObject::Create("Mover")->transform();
    int updates = 0;
    int completions = 0;
    Tween move = Tweens::Move(transform, {6, 0, 0}, 1.f)
                     .SetEase(Ease::Linear)
                     .OnUpdate([&] { ++updates; })
                     .OnComplete([&] { ++completions; });

    // One frame short of the end: the value is close to 6 but completion must not have fired.
    engine.RunFrames(59);
    EXPECT_NEAR(transform.Position().x, 6.f * 59.f / 60.f, kTolerance);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(move.IsPlaying());

    engine.Tick();
    // Compared without tolerance, because the last update has to land on the end value itself.
    EXPECT_EQ(transform.Position().x, 6.f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(updates, 60);
    EXPECT_FALSE(move.IsActive()) << "a completed tween kills itself by default";

    // Extra frames would reveal a second completion or a tween that is still registered.
    engine.RunFrames(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Callbacks and curves may be set, replaced or cleared at any time, before the start or while running.
TEST(TweenTiming, CallbacksAndCurvesSetLateOrClearedTakeEffectAtTheNextUpdate) {
    engine::Engine engine;
    float value = 0;
    int updates = 0;
    Tween tween = LinearValue(value, 1.f, 1.f).OnUpdate(nullptr);
    engine.RunFrames(6);
    EXPECT_NEAR(value, 0.1f, kTolerance);

    // Changing the curve keeps the elapsed time. After 12 of 60 frames progress is 0.2, so the
    // value drops back to 0.2 * 0.2 = 0.04.
    tween.OnUpdate([&] { ++updates; }).SetEase([](float t) { return t * t; });
    engine.RunFrames(6);
    EXPECT_EQ(updates, 6);
    EXPECT_NEAR(value, 0.04f, kTolerance) << "the curve set while running shapes the next updates";

    // Progress is now 18 / 60, and the linear ease gives 0.3 again.
    tween.SetEase(Ease::Linear).OnUpdate(nullptr);
    engine.RunFrames(6);
    EXPECT_EQ(updates, 6) << "a cleared callback is not called";
    EXPECT_NEAR(value, 0.3f, kTolerance) << "a standard ease replaces the curve";
}

TEST(TweenTiming, LoopTypesRestartGoBackAndForthOrCarryOn) {
    struct Case {
        LoopType type;
        float quarter, boundary, threeQuarters, end;  // values after 15, 30, 45 and 90 frames
    };
    // At frame 30 a restarting tween already shows the start of its second pass, yet after the
    // last pass it stays at its end, 2. Yoyo also ends at 2, since its third pass runs forward.
    // Incremental adds 2 per pass and reaches 6.
    const Case cases[] = {
        {LoopType::Restart, 1.f, 0.f, 1.f, 2.f},
        {LoopType::Yoyo, 1.f, 2.f, 1.f, 2.f},
        {LoopType::Incremental, 1.f, 2.f, 3.f, 6.f},
    };
    for (const Case& c : cases) {
        engine::Engine engine;
        float value = 0;
        int steps = 0;
        int completions = 0;
        LinearValue(value, 2.f, 0.5f).SetLoops(3, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completions;
        });
        const char* name = engine::LoopTypeName(c.type).data();

        engine.RunFrames(15);
        EXPECT_NEAR(value, c.quarter, kTolerance) << name;
        engine.RunFrames(15);
        EXPECT_NEAR(value, c.boundary, kTolerance) << name;
        EXPECT_EQ(steps, 1) << name;
        engine.RunFrames(15);
        EXPECT_NEAR(value, c.threeQuarters, kTolerance) << name;
        engine.RunFrames(45);
        EXPECT_EQ(value, c.end) << name;
        // The final pass counts as a step as well as completing the tween.
        EXPECT_EQ(steps, 3) << name;
        EXPECT_EQ(completions, 1) << name;
    }
}

TEST(TweenTiming, DelayComesFirstAndSpeedBasedDurationFollowsTheDistance) {
    engine::Engine engine;
    engine::Transform& transform = GameObject::Create("Mover")->transform();
    int startedAt = -1;
    int completedAt = -1;
    int frame = 0;
    // 6 units at 3 units per second: 2 seconds, after half a second of delay.
    Tween move = Tweens::Move(transform, {0, 0, 6}, 3.f)
                     .SetSpeedBased()
                     .SetDelay(0.5f)
                     .SetEase(Ease::Linear)
                     .OnStart([&] { startedAt = frame; })
                     .OnComplete([&] { completedAt = frame; });
    // The duration needs the distance from the start position, which is read when the tween
    // starts.
    EXPECT_EQ(move.Duration(), 0.f) << "unknown until it starts";

    // The loop variable is the one the callbacks store, so they note the frame being run; the
    // limit of 200 ends the loop if completion does not come.
    for (frame = 1; frame <= 200 && completedAt < 0; ++frame)
        engine.Tick();
    // The delay fills 30 frames and the movement 120, which puts completion at frame 150.
    EXPECT_EQ(startedAt, 30);
    EXPECT_EQ(completedAt, 150);
    EXPECT_EQ(transform.Position().z, 6.f);
}

TEST(TweenTiming, TimeScaleZeroFreezesGameTweensButNotRealTimeOnes) {
    engine::Engine engine;
    // Set before the tweens are made, so the game-time ones do not advance in the first 30 frames.
    Time::SetTimeScale(0);
    float game = 0;
    float real = 0;
    bool realCall = false;
    bool gameCall = false;
    LinearValue(game, 1.f, 0.5f);
    LinearValue(real, 1.f, 0.5f).SetUpdate(UpdateMode::Real);
    // The last argument chooses the clock: true for real time, false for game time.
    Tweens::DelayedCall(
        0.5f, [&] { realCall = true; }, true);
    Tweens::DelayedCall(
        0.5f, [&] { gameCall = true; }, false);

    engine.RunFrames(29);
    EXPECT_FALSE(realCall);
    engine.Tick();
    EXPECT_TRUE(realCall);
    EXPECT_EQ(real, 1.f);
    EXPECT_EQ(game, 0.f);
    EXPECT_FALSE(gameCall);

    Time::SetTimeScale(1);
    // The game tweens have made no progress yet, so they need their full 30 frames from here.
    engine.RunFrames(30);
    EXPECT_EQ(game, 1.f);
    EXPECT_TRUE(gameCall);
}

TEST(TweenTiming, PhysicsTweensAdvanceByTheFixedStepInsideIt) {
    engine::Engine engine;
    float value = 0;
    bool updatedOutsideFixedStep = false;
    bool completed = false;
    LinearValue(value, 1.f, 0.1f)
        .SetUpdate(UpdateMode::Physics)
        .OnUpdate([&] { updatedOutsideFixedStep |= !Time::InFixedStep(); })
        .OnComplete([&] { completed = true; });

    for (int frame = 0; frame < 12; ++frame) {
        engine.Tick();
        // The number of fixed steps in a frame may vary, so the expectation is taken from the
        // fixed clock and not from the frame number.
        const double fixedTime = Time::Internal().fixedTime;
        EXPECT_NEAR(value, std::min(1.0, fixedTime / 0.1), kTolerance) << "frame " << frame;
        // The small slack absorbs rounding in the summed steps, which may stop just short of 0.1.
        EXPECT_EQ(completed, fixedTime >= 0.1 - 1e-9) << "frame " << frame;
    }
    EXPECT_FALSE(updatedOutsideFixedStep);
}

}  // namespace
