/*
 * Runs TMPCountdown on a TextMesh and checks the number shown, the pause with the game clock and
 * the finish callback. The fixture puts both components on one object and links them; a test
 * starts a count, runs frames, then reads the label and a counter that the callback raises.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "game/gui/TMPCountdown.h"
#include "tests/support/TestWorld.h"

namespace {

class TMPCountdownTest : public ::testing::Test, public TestWorld {
  protected:
    TMPCountdownTest() {
        engine::GameObject* object = Object("Number");
        label = object->AddComponent<engine::TextMesh>();
        countdown = object->AddComponent<TMPCountdown>();
        countdown->timeText = engine::Ref<engine::TextMesh>(label);
    }

    engine::TextMesh* label = nullptr;
    TMPCountdown* countdown = nullptr;
};

TEST_F(TMPCountdownTest, ShowsTheSecondsLeftRoundedUpOnGameTimeThenFinishesOnce) {
    int finished = 0;
    countdown->CountDown(2.5f, [&] { ++finished; });
    engine.Tick();
    EXPECT_EQ(label->text, "3");
    RunSeconds(0.6);
    // 2.5 - 0.6 leaves 1.9 s, rounded up to 2.
    EXPECT_EQ(label->text, "2");

    // A pausing screen stops the game clock, and the count with it.
    engine::Time::SetTimeScale(0.f);
    RunSeconds(3.0);
    EXPECT_EQ(label->text, "2");
    EXPECT_EQ(finished, 0);
    engine::Time::SetTimeScale(1.f);

    RunSeconds(1.0);
    EXPECT_EQ(label->text, "1");
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 60));
    EXPECT_EQ(label->text, "0");
    // More frames after the end would raise the counter again if the finish were repeated.
    RunSeconds(1.0);
    EXPECT_EQ(finished, 1);
}

TEST_F(TMPCountdownTest, ANewCountReplacesTheRunningOneWhichNeverFinishes) {
    int first = 0;
    int second = 0;
    countdown->CountDown(1.f, [&] { ++first; });
    RunSeconds(0.5);
    countdown->CountDown(2.f, [&] { ++second; });
    // The first count had 0.5 s left when it was replaced, so this second would have reached its
    // finish.
    RunSeconds(1.0);
    EXPECT_EQ(label->text, "1");
    ASSERT_TRUE(RunUntil([&] { return second > 0; }, 120));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace
