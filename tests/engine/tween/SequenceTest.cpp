/*
 * Runs sequences of linear tweens frame by frame and compares the values with those expected from
 * the timeline. A frame lasts 1/60 s, so times in seconds turn into frame counts: 0.5 s is frame
 * 30. The tests cover placement on the timeline, looping over tweens that share one value, and the
 * tweens and changes a sequence refuses.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestSupport.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/LogCapture.h"

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;
using tween_test::kTolerance;
using tween_test::LinearTo;

namespace {

TEST(Sequence, PlacesTweensAndCallbacksOnOneTimeline) {
    engine::Engine engine;
    float a = 0, b = 0, c = 0, d = 0;
    int frame = 0;
    EventRecorder events;
    Sequence sequence = Tweens::Sequence()
                            .Append(LinearTo(a, 1, 0.5f))  // 0 .. 0.5
                            .Join(LinearTo(b, 1, 0.25f))   // 0 .. 0.25
                            .AppendCallback([&] { events.Record("middle@" + std::to_string(frame)); })
                            .Append(LinearTo(c, 1, 0.5f))          // 0.5 .. 1
                            .Insert(0.25f, LinearTo(d, 1, 0.25f))  // 0.25 .. 0.5
                            .AppendInterval(0.5f);                 // ends at 1.5
    sequence.OnComplete([&] { events.Record("complete@" + std::to_string(frame)); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);

    // Raises the frame number before the tick, so a callback records the number of the frame it
    // runs in.
    auto runTo = [&](int last) {
        while (frame < last) {
            ++frame;
            engine.Tick();
        }
    };
    // At 0.25 s a is halfway, b has just ended and d is only about to start.
    runTo(15);
    EXPECT_NEAR(a, 0.5f, kTolerance);
    EXPECT_EQ(b, 1.f);
    EXPECT_EQ(d, 0.f);
    // At 0.5 s a and d are done and c is at its start, which is also where the callback sits.
    runTo(30);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(d, 1.f);
    EXPECT_EQ(c, 0.f);
    runTo(45);
    EXPECT_NEAR(c, 0.5f, kTolerance);
    // The tweens ended at 1 s, but the trailing interval holds the sequence open until frame 90.
    runTo(89);
    EXPECT_EQ(c, 1.f);
    EXPECT_EQ(events.Events(), std::vector<std::string>{"middle@30"});
    runTo(90);
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"middle@30", "complete@90"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST(Sequence, LoopsReplayTweensOfOneValueFromTheirOwnStarts) {
    // A pulse: up to 1.3 in 0.1 s, then back to 1 in 0.2 s starting at 0.1 s, played twice.
    struct Case {
        LoopType type;
        int frame;
        float expected;
    };
    // One pass lasts 0.3 s, or 18 frames. Restart at frame 21 is 3 frames into the second pass: 1
    // + 0.3 * 0.5 = 1.15. Yoyo at frame 21 is 3 frames back from the end, at 0.25 s, where the
    // second tween is three quarters done: 1.3 - 0.3 * 0.75 = 1.075.
    const Case cases[] = {
        {LoopType::Restart, 3, 1.15f},  {LoopType::Restart, 12, 1.15f}, {LoopType::Restart, 18, 1.f},
        {LoopType::Restart, 21, 1.15f}, {LoopType::Restart, 36, 1.f},   {LoopType::Yoyo, 21, 1.075f},
        {LoopType::Yoyo, 30, 1.3f},     {LoopType::Yoyo, 33, 1.15f},    {LoopType::Yoyo, 36, 1.f},
    };
    for (const Case& c : cases) {
        engine::Engine engine;
        float scale = 1;
        Tweens::Sequence()
            .Append(LinearTo(scale, 1.3f, 0.1f))
            .Insert(0.1f, LinearTo(scale, 1.f, 0.2f))
            .SetLoops(2, c.type);
        for (int i = 0; i < c.frame; ++i)
            engine.Tick();
        EXPECT_NEAR(scale, c.expected, kTolerance) << engine::LoopTypeName(c.type) << " frame " << c.frame;
    }
}

TEST(Sequence, RefusesTweensWhoseTimingItCannotKnow) {
    engine::Engine engine;
    LogCapture log;
    float value = 0;
    Tween started = LinearTo(value, 1, 1);
    // One tick is enough for the tween to count as started.
    engine.Tick();
    // Its duration depends on the distance, which is not known before it starts.
    Tween speedBased = LinearTo(value, 1, 2).SetSpeedBased();
    Sequence sequence = Tweens::Sequence().Append(started).Append(speedBased);

    EXPECT_TRUE(log.HasError("has started"));
    EXPECT_TRUE(log.HasError("speed-based"));
    EXPECT_EQ(sequence.Duration(), 0.f);
    // The three are the two refused tweens and the sequence itself, which stayed empty.
    EXPECT_EQ(Tweens::ActiveCount(), 3) << "refused tweens keep running on their own";

    Sequence running = Tweens::Sequence().Append(LinearTo(value, 1, 1));
    // Starts the sequence, after which the Append below must be refused.
    engine.Tick();
    running.Append(LinearTo(value, 2, 1));
    EXPECT_TRUE(log.HasError("cannot change once it has started"));
}

}  // namespace
