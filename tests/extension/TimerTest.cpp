/*
 * Checks a countdown component that writes its remaining seconds to a text label and calls back
 * when it is done. The fixture puts label and timer on one object, and the tests drive the engine
 * frame by frame or for a number of seconds. RunNoting turns label changes into a list of texts
 * with times, from which the spacing of the seconds is measured. The other tests cover pausing,
 * extending, replacing and cancelling a count, and the text format of each timer type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "extension/Timer.h"
#include "tests/support/TestWorld.h"

using VornExtension::Timer;
using VornExtension::TimerType;

namespace {

// A timer with its label on its object; every label text is noted with the real time it was written.
class TimerTest : public ::testing::Test, public TestWorld {
  protected:
    TimerTest() {
        engine::GameObject* object = Object("Timer");
        label = object->AddComponent<engine::Text>();
        timer = object->AddComponent<Timer>();
    }

    // Frames until `finished`, noting each new label.
    void RunNoting(const bool& finished, int maxFrames) {
        // Starts from the text already on the label, so the number CountDown writes at once is not
        // noted as a change.
        std::string last = label->text;
        // The flag is taken by reference, so the loop sees the callback set it and ends after that
        // frame; maxFrames keeps a count that never finishes from hanging the test.
        for (int frame = 0; frame < maxFrames && !finished; ++frame) {
            engine.Tick();
            if (label->text != last) shown.push_back({label->text, engine::Time::RealTime()});
            last = label->text;
        }
    }

    struct Shown {
        std::string text;
        float at;
    };
    engine::Text* label = nullptr;
    Timer* timer = nullptr;
    std::vector<Shown> shown;
};

TEST_F(TimerTest, ThreeSecondsShowThreeTwoOneASecondApartAndFinishASecondAfterOne) {
    // Paused game and hidden object: the count runs on real time, on the library's manager.
    engine::Time::SetTimeScale(0.f);
    bool finished = false;
    float finishedAt = 0.f;
    const float start = engine::Time::RealTime();
    timer->CountDown(3, [&] {
        finished = true;
        finishedAt = engine::Time::RealTime();
    });
    EXPECT_EQ(timer->CountDownText(), label) << "found on its object";
    // Hidden only after the count has begun and its label has been found; both the ticking and the
    // label writes must go on.
    timer->gameObject().SetActive(false);
    RunNoting(finished, 300);
    ASSERT_TRUE(finished);
    EXPECT_EQ(label->text, "1") << "0 is never written";
    ASSERT_EQ(shown.size(), 2u) << "3 is written at once, then 2 and 1";
    EXPECT_EQ(shown[0].text, "2");
    EXPECT_EQ(shown[1].text, "1");
    EXPECT_NEAR(shown[0].at - start, 1.f, 0.02f);
    EXPECT_NEAR(shown[1].at - start, 2.f, 0.02f);
    EXPECT_NEAR(finishedAt - start, 3.f, 0.02f);
}

TEST_F(TimerTest, StoppingPausingAddingAndReplacingACount) {
    int finishes = 0;
    timer->CountDown(2, [&] { ++finishes; });
    // False pauses the count and keeps its state, while true, used further down, drops it for
    // good.
    timer->StopCountDown(false);
    RunSeconds(3);
    EXPECT_EQ(label->text, "2");
    EXPECT_EQ(timer->CurrentSecond(), 1) << "paused after the current second";
    // The pause left 1 second, so adding 2 makes 3, and the finish falls just inside the 3.1
    // seconds run below.
    timer->AddSecond(2);
    timer->ContinueCountDown();
    RunSeconds(3.1);
    EXPECT_EQ(label->text, "1");
    EXPECT_EQ(finishes, 1) << "3 more seconds after the pause";

    timer->CountDown(5, [&] { ++finishes; });
    // The 1-second count adds 10 and the 5-second one adds 1, so the total of 11 shows which
    // callback ran: 1 from before plus 10.
    timer->CountDown(1, [&] { finishes += 10; });
    RunSeconds(1.1);
    EXPECT_EQ(finishes, 11) << "a new count replaces the running one without its finish";

    timer->CountDown(3, [&] { ++finishes; });
    timer->StopCountDown(true);
    RunSeconds(4);
    EXPECT_EQ(finishes, 11) << "stopped completely: no finish";
}

TEST_F(TimerTest, TheFormatOfEachType) {
    struct Case {
        int seconds;
        TimerType type;
        const char* text;
    };
    // 3725 s is 1 h 2 min 5 s. Without an hour field the hour is folded into the minutes, 60 + 2 =
    // 62, and the plain seconds type gets no padding.
    const Case cases[] = {
        {3725, TimerType::hour, "01:02:05"},
        {3725, TimerType::minute, "62:05"},
        {3725, TimerType::second, "3725"},
        {5, TimerType::minute, "00:05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Timer::GetCountDownFormat(c.seconds, c.type), c.text) << c.seconds;
}

}  // namespace
