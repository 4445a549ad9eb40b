/*
 * Checks two countdown widgets on game time: TimeCounterP, which shows itself, warns near the end,
 * hides and calls back, and CountDownGroupP, which stays visible at zero. The fixture links both
 * to the same label and fill image, so a test may run only one of them. Each test starts a count,
 * runs some seconds and compares text, colour and fill with the time left.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gui/CountDownGroupP.h"
#include "game/gui/TimeCounterP.h"
#include "tests/support/TestWorld.h"

namespace {

const engine::Color kWhite{1.f, 1.f, 1.f, 1.f};

// A counter with its label and fill on children, as the vehicle widget and the booster buttons hold them.
class TimeCounterTest : public ::testing::Test, public TestWorld {
  protected:
    TimeCounterTest() {
        engine::GameObject* widget = Object("Counter");
        label = Object("Label", engine::Vector3{0.f}, &widget->transform())->AddComponent<engine::Text>();
        fill = Object("Fill", engine::Vector3{0.f}, &widget->transform())->AddComponent<engine::Image>();
        counter = widget->AddComponent<TimeCounterP>();
        counter->text = engine::Ref<engine::Text>(label);
        counter->progressImage = engine::Ref<engine::Image>(fill);
        counter->warningColor = {1.f, 0.f, 0.f, 1.f};
        group = Object("Booster")->AddComponent<CountDownGroupP>();
        group->timeText = engine::Ref<engine::Text>(label);
        group->progressImage = engine::Ref<engine::Image>(fill);
    }

    engine::Text* label = nullptr;
    engine::Image* fill = nullptr;
    TimeCounterP* counter = nullptr;
    CountDownGroupP* group = nullptr;
};

TEST_F(TimeCounterTest, TenSecondsCountDownInTheWarningColourFromThreeAndHideAtZero) {
    // Hidden beforehand, so that CountDown itself has to show the widget.
    counter->gameObject().SetActive(false);
    int finished = 0;
    counter->CountDown(10.f, [&] { ++finished; });
    EXPECT_TRUE(counter->gameObject().ActiveSelf()) << "shown while counting";
    EXPECT_EQ(label->text, "10s");
    EXPECT_EQ(label->color, kWhite);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1.f);

    struct Step {
        double until;  // game seconds since the start
        const char* text;
        bool warning;
    };
    double elapsed = 0.0;
    // The times lie half a second off the whole numbers, so a frame more or less cannot change the
    // label. At 6.5 s there are 3.5 s left, shown as 4s and not yet a warning; at 7.5 s there are
    // 2.5 s left, shown as 3s in the warning colour, with the fill at 0.25.
    for (const Step step :
         {Step{2.5, "8s", false}, Step{6.5, "4s", false}, Step{7.5, "3s", true}, Step{9.5, "1s", true}}) {
        // The table holds times since the start, so only the difference is run: 2.5, 4, 1 and 2
        // seconds.
        RunSeconds(step.until - elapsed);
        elapsed = step.until;
        EXPECT_EQ(label->text, step.text) << step.until;
        EXPECT_EQ(label->color, step.warning ? counter->warningColor : kWhite) << step.until;
        EXPECT_NEAR(fill->fillAmount, (10.0 - step.until) / 10.0, 0.01) << step.until;
    }
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 60));
    EXPECT_FALSE(counter->gameObject().ActiveSelf()) << "hidden at 0";
    RunSeconds(1.0);
    EXPECT_EQ(finished, 1);
}

TEST_F(TimeCounterTest, StoppingOrRestartingDropsTheRunningCountsFinish) {
    int first = 0;
    int second = 0;
    counter->CountDown(2.f, [&] { ++first; });
    RunSeconds(1.0);
    counter->CountDown(4.f, [&] { ++second; });
    EXPECT_EQ(label->text, "4s");
    // The first count had 1 s left when replaced, so two seconds go past its end.
    RunSeconds(2.0);
    EXPECT_EQ(first, 0) << "replaced, never finished";
    counter->StopCountDown();
    EXPECT_FALSE(counter->gameObject().ActiveSelf());
    // The second count was stopped with 2 s left; three seconds go past that end too.
    RunSeconds(3.0);
    EXPECT_EQ(second, 0) << "stopped without its finish";
}

TEST_F(TimeCounterTest, TheBoosterCountRunsOnGameTimeAndStaysAtZero) {
    group->CountDown(5.f);
    EXPECT_EQ(label->text, "5");
    EXPECT_FLOAT_EQ(fill->fillAmount, 1.f);
    RunSeconds(1.5);
    EXPECT_EQ(label->text, "4");
    EXPECT_NEAR(fill->fillAmount, 3.5 / 5.0, 0.01);

    engine::Time::SetTimeScale(0.f);
    // Far longer than the 3.5 s left, so a count on real time would have run out.
    RunSeconds(10.0);
    EXPECT_EQ(label->text, "4") << "paused with the game";
    engine::Time::SetTimeScale(1.f);

    group->CountDown(2.f);
    EXPECT_EQ(label->text, "2") << "a new count replaces the running one";
    // The fill is measured against the new length of 2 s, not the 5 s of the count it replaces.
    EXPECT_FLOAT_EQ(fill->fillAmount, 1.f);
    RunSeconds(3.0);
    EXPECT_EQ(label->text, "0");
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.f);
    EXPECT_TRUE(group->gameObject().ActiveSelf());
}

}  // namespace
