/*
 * Checks the play-time trackers, one per camera view, which report each whole-minute threshold
 * once per session. The first test lets a running game advance them and switches views; the second
 * drives a tracker directly with large time steps. Reports are read back from the recorded service
 * events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/EngagementTrack.h"
#include "tests/game/flow/FlowFixture.h"

namespace {

using EngagementTest = FlowFixture;

TEST_F(EngagementTest, SeventyFiveSecondsInThirdPersonReportTheFirstMinuteOnce) {
    Launch();
    // At 60 frames per second this is 75 s, past the one-minute mark but short of the next minute.
    engine.RunFrames(75 * 60);
    EXPECT_EQ(services.Events("engagement_per_session_tps"),
              std::vector<std::string>{"engagement_per_session_tps (minute=1)"});
    EXPECT_TRUE(services.Events("engagement_per_session_fps").empty());
    EXPECT_NEAR(Data()->CurrentEngagementTrack()->TimePlay(), 75.f, 0.1f);

    // The first-person tracker starts from zero and runs alone.
    DataManagerP::ToggleView();
    EXPECT_EQ(services.Events("select_view"), std::vector<std::string>{"select_view (view=fps)"});
    EXPECT_EQ(Data()->CurrentEngagementTrack()->Name(), "fps");
    EXPECT_EQ(Data()->CurrentEngagementTrack()->TimePlay(), 0.f);
    engine.RunFrames(60);
    EXPECT_NEAR(Data()->CurrentEngagementTrack()->TimePlay(), 1.f, 0.05f);
    // The third-person tracker kept its 75 s while the other view was in use.
    DataManagerP::SetIsTPS(true);
    EXPECT_NEAR(Data()->CurrentEngagementTrack()->TimePlay(), 75.f, 0.1f);
}

TEST_F(EngagementTest, ATrackerReportsAtMostOneThresholdPerCallAndStopsWhenAllAreReported) {
    EngagementTrack track("fps", {1, 2});
    // 200 s passes both thresholds (60 s and 120 s), yet this call reports only minute 1. The call
    // with 0 s reports minute 2, and with none left the further 50 s are not added, so the time
    // stays at 200.
    track.IncreaseTime(200.f);
    EXPECT_EQ(track.EngagementTimes(), std::vector<int>{2});
    track.IncreaseTime(0.f);
    EXPECT_TRUE(track.EngagementTimes().empty());
    track.IncreaseTime(50.f);
    EXPECT_EQ(track.TimePlay(), 200.f);
    EXPECT_EQ(services.Events("engagement_per_session_fps"),
              (std::vector<std::string>{"engagement_per_session_fps (minute=1)",
                                        "engagement_per_session_fps (minute=2)"}));
}

}  // namespace
