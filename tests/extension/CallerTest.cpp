/*
 * Checks gates that let code through only now and then: callers timed by the game clock, and
 * FrameDelayer, which counts calls instead. The timed tests move the clock with AdvanceGameTimeTo,
 * ask a gate whether it passes and read the time it has left. Most times are absolute, so they
 * count on the engine made for each test starting its clock below them. One more test covers
 * generated identifiers.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "extension/Caller.h"
#include "extension/DelayCaller.h"
#include "extension/FrameDelayer.h"
#include "extension/Identificator.h"
#include "extension/RandomDelayCaller.h"
#include "tests/extension/AdvanceGameTime.h"

using VornExtension::Caller;
using VornExtension::DelayCaller;
using VornExtension::FrameDelayer;
using VornExtension::RandomDelayCaller;

namespace {

class CallerTest : public ::testing::Test {
  protected:
    engine::Engine engine;
};

TEST_F(CallerTest, DelayCallerPassesOncePerDelayOfGameTime) {
    struct Step {
        double time;
        bool passes;
        float timeLeftAfter;
    };
    // A pass sets the next opening to the present time plus the delay. The pass at 0.5 opens the
    // gate again at 2.5, so 1.0 is refused with 1.5 left; the late pass at 2.6 counts from 2.6,
    // which leaves 0.1 at 4.5.
    const std::vector<Step> steps{
        {0.5, true, 2.0f}, {1.0, false, 1.5f}, {2.6, true, 2.0f}, {4.5, false, 0.1f}};
    DelayCaller caller(2.f);
    for (const Step& step : steps) {
        AdvanceGameTimeTo(engine, step.time);
        EXPECT_EQ(caller.Call(), step.passes) << "at " << step.time;
        EXPECT_NEAR(caller.GetTimeLeft(), step.timeLeftAfter, 1e-4) << "at " << step.time;
    }
}

TEST_F(CallerTest, GatesStandStillWhileGameTimeIsStopped) {
    DelayCaller caller(1.f);
    AdvanceGameTimeTo(engine, 0.5);
    ASSERT_TRUE(caller.Call());
    // The clock has to be moved before the scale drops to 0: AdvanceGameTimeTo loops until game
    // time arrives, which it then never would.
    engine::Time::SetTimeScale(0.f);
    engine.RunFrames(600);
    EXPECT_FALSE(caller.CanCall());
    EXPECT_FALSE(caller.Call());
}

TEST_F(CallerTest, PlainCallerStaysOpenUntilMovedAndSetDelayChangesTheGap) {
    Caller plain;
    plain.SetNextTime(1.f);
    AdvanceGameTimeTo(engine, 0.75);
    EXPECT_FALSE(plain.CanCall());
    AdvanceGameTimeTo(engine, 1.25);
    EXPECT_TRUE(plain.Call());
    EXPECT_TRUE(plain.Call());

    DelayCaller delay(5.f);
    delay.SetTimeDelay(1.f);
    EXPECT_TRUE(delay.Call());
    EXPECT_NEAR(delay.GetTimeLeft(), 1.f, 1e-4);
    // A new delay leaves the opening already set alone: the pass at 1.25 fixed it at 2.25, so the
    // call at 2.5 gets through and only then starts a gap of 3.
    delay.SetDelayTime(3.f);
    AdvanceGameTimeTo(engine, 2.5);
    EXPECT_TRUE(delay.Call());
    EXPECT_NEAR(delay.GetTimeLeft(), 3.f, 1e-4);
}

TEST_F(CallerTest, RandomDelayCallerWaitsWithinItsBounds) {
    RandomDelayCaller caller(10.f, 15.f);
    std::set<float> gaps;
    for (int i = 0; i < 20; ++i) {
        AdvanceGameTimeTo(engine, engine::Time::GameTime() + 0.25);
        // Moving the next time to 0 reopens the gate at once, so 20 gaps can be drawn without
        // waiting out 10 to 15 seconds for each.
        caller.SetNextTime(0.f);
        ASSERT_TRUE(caller.Call());
        const float gap = caller.GetTimeLeft();
        EXPECT_GE(gap, 10.f - 1e-4f);
        EXPECT_LE(gap, 15.f + 1e-4f);
        gaps.insert(gap);
    }
    EXPECT_GT(gaps.size(), 1u) << "the gap is drawn anew on each call";
    caller.SetTime(1.f, 2.f);
    EXPECT_EQ(caller.TimeDelayMin(), 1.f);
    EXPECT_EQ(caller.TimeDelayMax(), 2.f);
}

TEST(FrameDelayerTest, PassesEveryDelayNumberPlusOneCalls) {
    struct Case {
        int delayNumber;
        std::vector<bool> passes;
    };
    // With delayNumber 2, two calls are refused and the third passes, then the count starts over;
    // with 0 no call is held back.
    const std::vector<Case> cases{
        {2, {false, false, true, false, false, true}},
        {0, {true, true, true}},
        {1, {false, true, false, true}},
    };
    for (const Case& c : cases) {
        FrameDelayer delayer{.delayNumber = c.delayNumber};
        std::vector<bool> got;
        for (size_t i = 0; i < c.passes.size(); ++i)
            got.push_back(delayer.Check());
        EXPECT_EQ(got, c.passes) << "delayNumber " << c.delayNumber;
    }
}

TEST_F(CallerTest, IdentificatorMakesDistinctHexGuids) {
    VornExtension::Identificator first;
    VornExtension::Identificator second;
    first.ResetID();
    second.ResetID();
    for (const auto* id : {&first.UniqueID, &second.UniqueID}) {
        ASSERT_EQ(id->size(), 32u);
        EXPECT_EQ(id->find_first_not_of("0123456789abcdef"), std::string::npos) << *id;
    }
    EXPECT_NE(first.UniqueID, second.UniqueID);
}

}  // namespace
