/*
 * Checks the session, rating and logging helpers of the game by setting the wall clock, calling a
 * helper and then reading the stored player data and the captured log. The first-day and rating
 * counts are expected to start at zero in each test, so no saved data may carry over from one to
 * the next. Some tests count all captured lines, so an additional log line in the helpers makes
 * them fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "extension/GameExtensions.h"
#include "extension/PlayerDatas.h"
#include "extension/VornLogger.h"
#include "tests/support/LogCapture.h"

using engine::DateTime;
using engine::DateTimeKind;
using VornExtension::GameExtensions;
using VornExtension::PlayerDatas;
using VornExtension::VornLogger;

namespace {

class GameExtensionsTest : public ::testing::Test {
  protected:
    // The wall clock reads this local time, whatever the machine's zone.
    static void SetLocalNow(const DateTime& local) {
        // The clock supplies UTC ticks, so the local time is converted first; reading it back as
        // local time in the same zone gives the value passed in.
        const int64_t utcTicks = local.ToUniversalTime().Ticks();
        DateTime::SetClock([utcTicks] { return utcTicks; });
    }
    engine::Engine engine;
    LogCapture log;
};

TEST_F(GameExtensionsTest, FirstSessionOfTheDayFollowsCalendarDays) {
    struct Launch {
        DateTime now;
        bool firstOfDay;
        int dayLogin;
    };
    // Each launch is compared with the one before it by date, not by hours passed: 23:59 and 00:05
    // are six minutes apart but fall on two days. After the step back to 1 June, 2 June is a new
    // day again although December was already seen.
    const std::vector<Launch> launches{
        {DateTime(2024, 12, 31, 10, 0, 0, DateTimeKind::Local), true, 1},
        {DateTime(2024, 12, 31, 23, 59, 0, DateTimeKind::Local), false, 1},
        {DateTime(2025, 1, 1, 0, 5, 0, DateTimeKind::Local), true, 2},
        // A clock set back is not a new day, but it becomes the last launch.
        {DateTime(2024, 6, 1, 12, 0, 0, DateTimeKind::Local), false, 2},
        {DateTime(2024, 6, 2, 8, 0, 0, DateTimeKind::Local), true, 3},
    };
    for (const Launch& launch : launches) {
        SetLocalNow(launch.now);
        GameExtensions::CheckFirstSession();
        EXPECT_EQ(GameExtensions::IsFirstSessionInDay(), launch.firstOfDay) << launch.now;
        EXPECT_EQ(PlayerDatas::DayLogin(), launch.dayLogin) << launch.now;
        EXPECT_EQ(PlayerDatas::LastTimeLogin(), launch.now);
        EXPECT_EQ(PlayerDatas::LastTimeLogin().Day(), launch.now.Day());
    }
}

TEST_F(GameExtensionsTest, GameStartRunsOncePerRun) {
    SetLocalNow(DateTime(2025, 3, 1, 9, 0, 0, DateTimeKind::Local));
    GameExtensions::OnGameStart();
    EXPECT_TRUE(log.HasLine("<color=#00FF00>VornExtension init game</color>"));
    EXPECT_EQ(engine::Time::TargetFrameRate(), engine::Time::ScreenRefreshRate());
    EXPECT_TRUE(engine::Time::NeverSleep());
    EXPECT_TRUE(GameExtensions::IsFirstSessionInDay());
    EXPECT_EQ(PlayerDatas::DayLogin(), 1);

    // The date moves on a day, so a second full start would raise DayLogin to 2. It stays at 1,
    // and the log still holds one line, because only the first call in a run does the work.
    SetLocalNow(DateTime(2025, 3, 2, 9, 0, 0, DateTimeKind::Local));
    GameExtensions::OnGameStart();
    EXPECT_EQ(PlayerDatas::DayLogin(), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(GameExtensionsTest, RatingPromptOpensOnTheFirstAndFifthOpportunityOnly) {
    // Content without the prompt's template (RateGUITest opens the real one).
    engine::Resources::SetRoot(ROOMRUN_TEST_DATA_DIR "/gui");
    // True means that the prompt was due, not that a screen appeared: here the template is missing
    // and the calls still return true on the first and fifth opportunity.
    std::vector<bool> opened;
    for (int i = 0; i < 7; ++i)
        opened.push_back(GameExtensions::RateApp());
    EXPECT_EQ(opened, (std::vector<bool>{true, false, false, false, true, false, false}));
    // Every call counts as an opportunity, also those that open nothing.
    EXPECT_EQ(PlayerDatas::RateCount(), 7);
    EXPECT_TRUE(log.HasLine("RateGUI not available"));
    EXPECT_EQ(log.Lines().size(), 1u) << "the missing screen is reported once per run";
}

TEST_F(GameExtensionsTest, StorePageMarksTheAppRatedForGood) {
    GameExtensions::OpenGoogleStore();
    EXPECT_TRUE(PlayerDatas::IsRatedApp());
    EXPECT_TRUE(log.HasLine("https://play.google.com/store/apps/details?id=com.roomrun.game"));
    // This would be the first opportunity, which normally opens the prompt, but an app marked as
    // rated is not asked about again. The call is still counted.
    EXPECT_FALSE(GameExtensions::RateApp());
    EXPECT_EQ(PlayerDatas::RateCount(), 1);
}

TEST(GameExtensionsHelpersTest, TotalSquareMagnitudeSumsSquaredSegments) {
    struct Case {
        std::vector<engine::Vector2> points;
        float total;
    };
    // The squares of the segment lengths are added, not the lengths: from (0, 0) to (3, 4) gives
    // 25 and on to (3, 5) gives 1, so 26. Fewer than two points have no segment and give 0.
    const std::vector<Case> cases{
        {{}, 0.f},
        {{{4.f, 4.f}}, 0.f},
        {{{0.f, 0.f}, {3.f, 4.f}, {3.f, 5.f}}, 26.f},
        {{{1.f, 1.f}, {-1.f, 1.f}, {1.f, 1.f}}, 8.f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GameExtensions::GetTotalSquareMagnitude(c.points), c.total)
            << c.points.size() << " points";
    EXPECT_EQ(GameExtensions::ProductNameSimplified(), "roomrun");
}

TEST(VornLoggerTest, WrapsTheLineInTheColourTag) {
    engine::Engine engine;
    LogCapture log;
    struct Case {
        engine::Color color;
        std::string line;
    };
    // The tag holds red, green and blue without alpha. Channels out of range are clamped, so 2, -1
    // and 0.5 become FF, 00 and 80.
    const std::vector<Case> cases{
        {VornLogger::Magenta, "<color=#FF00FF>[Ad Manager] shown</color>"},
        {VornLogger::Yellow, "<color=#FFEB04>[Ad Manager] shown</color>"},
        {VornLogger::Green, "<color=#00FF00>[Ad Manager] shown</color>"},
        {engine::Color(2.f, -1.f, 0.5f), "<color=#FF0080>[Ad Manager] shown</color>"},
    };
    for (const Case& c : cases)
        VornLogger::Log("[Ad Manager] shown", c.color);
    // Stops the test if a line is missing, since the loop below indexes the captured lines by
    // case.
    ASSERT_EQ(log.Lines().size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(log.Lines()[i], cases[i].line);
}

}  // namespace
