/*
 * Drives the static AnalyticsService through an engine ticked by hand and judges it by what it
 * leaves behind: the local record, the queue file on disk and the batches a loopback collector
 * took. The engine exists before Configure is called, and Configure picks the folder that later
 * events are written to. Without a collector an event ends as a line of the record; with one it is
 * also queued on disk, and it leaves the queue once a batch is accepted. Sending moves forward as
 * frames are ticked, so the tests wait with TickUntil rather than by sleeping.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "sdk/analytics/AnalyticsService.h"
#include "tests/engine/net/SilentServer.h"
#include "tests/engine/net/TickUntil.h"
#include "tests/sdk/CollectorServer.h"
#include "tests/sdk/TempDir.h"
#include "tests/support/LogCapture.h"

using namespace sdk;

namespace {

// The names of the events of every batch the collector took, in order.
std::vector<std::string> CollectedNames(const CollectorServer& collector) {
    // Batches are read in the order they arrived and flattened into one list, so neither the
    // number of batches nor their size matters to the caller. A body that is not JSON, or an event
    // without a name, throws and fails the test.
    std::vector<std::string> names;
    for (const std::string& body : collector.Bodies()) {
        const nlohmann::json batch = nlohmann::json::parse(body);
        for (const auto& event : batch.at("events"))
            names.push_back(event.at("name").get<std::string>());
    }
    return names;
}

AnalyticsSettings WithCollector(const std::string& url) {
    AnalyticsSettings settings;
    settings.collectorUrl = url;
    // With no flush interval a single tick after LogEvent is enough to start a send, so the tests
    // need not run frames to fill one.
    settings.flushSeconds = 0;
    settings.retrySeconds = 1;
    // The cap sits below the third doubling: the delays run 1, 2 and then 3 instead of 4, which
    // makes the cap itself visible to a test.
    settings.maxRetrySeconds = 3;
    return settings;
}

TEST(AnalyticsServiceTest, EveryEventIsOneLineWithItsParametersInOrder) {
    engine::Engine engine;
    TempDir dir;
    AnalyticsService::Configure({}, dir.Path());
    AnalyticsService::SetSessionTimeoutDuration(10);
    AnalyticsService::LogEvent("login");
    AnalyticsService::LogEvent("reach_room",
                               {{"view", "tps"}, {"room_id", "W1_R2"}, {"minute", 3}, {"value", 0.5}});
    // 300 frames are 5 s at 60 fps, half of the 10 s time-out, so the session checked below is
    // still the first.
    engine.RunFrames(5 * 60);
    AnalyticsService::SetAnalyticsCollectionEnabled(false);
    // Logged while collection is off. It must be dropped, not held back: the expected lines below
    // go from reach_room straight to rate_app.
    AnalyticsService::LogEvent("player_die", {{"room_id", "W1_R2"}});
    AnalyticsService::SetAnalyticsCollectionEnabled(true);
    EXPECT_EQ(AnalyticsService::SessionNumber(), 1);
    // 660 frames are 11 s without an event, just over the time-out, so the next event belongs to
    // session 2.
    engine.RunFrames(11 * 60);
    AnalyticsService::LogEvent("rate_app", {{"star", 5}});
    EXPECT_EQ(AnalyticsService::SessionNumber(), 2) << "more than the visit time-out went by";

    // Whole numbers come out as 3.0 and 5.0, because numeric parameters are written as floating
    // point. Comparing complete lines also fixes the order of the parameters.
    EXPECT_EQ(
        TempDir::Lines(dir.Path() / "analytics.jsonl"),
        (std::vector<std::string>{
            R"({"name":"login","params":{}})",
            R"({"name":"reach_room","params":{"view":"tps","room_id":"W1_R2","minute":3.0,"value":0.5}})",
            R"({"name":"rate_app","params":{"star":5.0}})",
        }));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "analytics-queue.jsonl")) << "no collector, no queue";
}

// A long life of play must not fill the device: the record is moved aside once full, keeping the newest
// parts whole, also when an earlier launch left it full.
TEST(AnalyticsServiceTest, TheLocalRecordIsMovedAsideOnceFullAndNoLineIsSplit) {
    engine::Engine engine;
    TempDir dir;
    AnalyticsSettings settings;
    const std::string line = R"({"name":"tick","params":{}})";
    // The one added per line is its newline. A tick line has 27 characters, so the limit is 3 * 28
    // = 84 bytes, which exactly three lines fill.
    settings.sinkLimitBytes = 3 * (line.size() + 1);
    settings.sinkKeptFiles = 1;
    AnalyticsService::Configure(settings, dir.Path());
    // Events 1 to 3 fill the record, and the 4th moves them to the .1 file. The 7th moves 4 to 6
    // there in place of the first three, and 7 and 8 stay in the current record.
    for (int i = 0; i < 8; ++i)
        AnalyticsService::LogEvent("tick");
    const auto sink = dir.Path() / "analytics.jsonl";
    EXPECT_EQ(TempDir::Lines(sink).size(), 2u) << "8 events: 3, 3 (kept aside), 2";
    EXPECT_EQ(TempDir::Lines(dir.Path() / "analytics.jsonl.1"), std::vector<std::string>(3, line));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "analytics.jsonl.2")) << "only one older part is kept";

    TempDir earlier;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Configure looks at the file.
    std::ofstream(earlier.Path() / "analytics.jsonl") << line << '\n' << line << '\n' << line << '\n';
    AnalyticsService::Configure(settings, earlier.Path());
    AnalyticsService::LogEvent("tick");
    EXPECT_EQ(TempDir::Lines(earlier.Path() / "analytics.jsonl.1").size(), 3u)
        << "a launch finding the record full moves it aside first";
    EXPECT_EQ(TempDir::Lines(earlier.Path() / "analytics.jsonl"), std::vector<std::string>{line});
}

TEST(AnalyticsServiceTest, QueueSurvivesACrashAndIsSentByTheNextLaunch) {
    // Declared outside the block so that the files outlive the first engine and the second launch
    // finds them.
    TempDir dir;
    {
        engine::Engine engine;
        LogCapture log;
        const SilentServer offline(false);
        AnalyticsService::Configure(WithCollector(offline.Url("/collect")), dir.Path());
        AnalyticsService::LogEvent("login");
        AnalyticsService::LogEvent("reach_room", {{"room_id", "W1_R1"}});
        EXPECT_EQ(TempDir::Lines(dir.Path() / "analytics-queue.jsonl").size(), 2u)
            << "queued before any send";
        engine.Tick();
        // Waiting for the failed attempt proves that a send was tried and that the queue kept both
        // events. The third event then joins a queue that is already backing off.
        ASSERT_TRUE(TickUntil(engine, [] { return AnalyticsService::FailedAttempts() == 1; }));
        AnalyticsService::LogEvent("player_die", {{"room_id", "W1_R1"}});
    }  // the game stops here, as a crash would, with nothing sent
    std::ofstream(dir.Path() / "analytics-queue.jsonl", std::ios::app) << R"({"name":"cut sh)";

    engine::Engine engine;
    LogCapture log;
    CollectorServer collector;
    AnalyticsService::Configure(WithCollector(collector.Url()), dir.Path());
    EXPECT_EQ(AnalyticsService::QueuedCount(), 3u);
    EXPECT_TRUE(log.HasError("analytics-queue.jsonl:4 is not a queued event"));
    engine.Tick();
    ASSERT_TRUE(TickUntil(engine, [] { return AnalyticsService::QueuedCount() == 0; }));
    EXPECT_EQ(CollectedNames(collector), (std::vector<std::string>{"login", "reach_room", "player_die"}));
    EXPECT_TRUE(TempDir::Lines(dir.Path() / "analytics-queue.jsonl").empty());
    // The broken line is set aside word for word, so it neither blocks the good events nor gets
    // lost.
    EXPECT_EQ(TempDir::Lines(dir.Path() / "analytics-queue.damaged.jsonl"),
              std::vector<std::string>{R"({"name":"cut sh)"});
    // Still three lines: sending events from an earlier launch does not record them a second time.
    EXPECT_EQ(TempDir::Lines(dir.Path() / "analytics.jsonl").size(), 3u);
}

TEST(AnalyticsServiceTest, RefusedBatchesAreRetriedWithDoublingBackOff) {
    engine::Engine engine;
    LogCapture log;
    TempDir dir;
    // The first three posts are refused, so the fourth attempt is the one that succeeds.
    CollectorServer collector(3);
    AnalyticsService::Configure(WithCollector(collector.Url()), dir.Path());
    AnalyticsService::LogEvent("login");
    engine.Tick();
    const double delays[] = {1.0, 2.0, 3.0};
    for (int failures = 1; failures <= 3; ++failures) {
        const double delay = delays[failures - 1];
        ASSERT_TRUE(TickUntil(engine, [&] { return AnalyticsService::FailedAttempts() == failures; }));
        EXPECT_DOUBLE_EQ(AnalyticsService::RetryDelaySeconds(), delay);
        // Stops two frames short of the retry, at 58, 118 and 178 frames for the three delays. The
        // three frames that follow carry it just past the due time, which leaves a little room for
        // rounding.
        engine.RunFrames(static_cast<long long>(delay * 60) - 2);
        EXPECT_FALSE(AnalyticsService::IsSending()) << "no retry before " << delay << " s";
        engine.RunFrames(3);
        ASSERT_TRUE(TickUntil(engine, [&] { return collector.Attempts() == failures + 1; }))
            << "the retry after " << delay << " s";
    }
    ASSERT_TRUE(TickUntil(engine, [] { return AnalyticsService::QueuedCount() == 0; }));
    EXPECT_EQ(collector.Attempts(), 4);
    // One success clears the failure count, so a later failure would start again from the shortest
    // delay.
    EXPECT_EQ(AnalyticsService::FailedAttempts(), 0);
    EXPECT_EQ(CollectedNames(collector), std::vector<std::string>{"login"});
    EXPECT_TRUE(log.HasLine("the collector did not take 1 events (HTTP 500)"));
}

}  // namespace
