#pragma once
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "sdk/analytics/AnalyticsParameter.h"
#include "sdk/analytics/AnalyticsSettings.h"

namespace sdk {

// The analytics service. Every event logged while collection is on is appended, as one JSON line
// {"name": ..., "params": {...}} with the parameters in the order given, to <data dir>/analytics.jsonl
// (flushed per line). With a collector configured, each event is also written to
// <data dir>/analytics-queue.jsonl before anything is sent, posted in batches, and removed from the
// queue only once the collector answered 2xx; refused batches are retried with doubling back-off (real
// time). A queue left by an earlier run (a crash, an offline launch) is sent first, so no event is lost;
// an event may arrive twice if the game stops between the collector's answer and the queue's rewrite.
// Main thread only; state is cleared when the engine shuts down (the files stay).
class AnalyticsService {
  public:
    static constexpr int kFrameOrder = 60;  // EndOfFrame

    // `dataDir` holds the sink and the queue (made when missing); empty: events are kept nowhere.
    static void Configure(const AnalyticsSettings& settings, const std::filesystem::path& dataDir);
    static const AnalyticsSettings& Settings();

    // On by default; while off, events are dropped.
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool IsCollectionEnabled();
    // Sent with every batch.
    static void SetUserProperty(const std::string& name, const std::string& value);
    static const std::map<std::string, std::string>& UserProperties();
    // Real seconds without an event after which the next event opens a new visit (default 30 minutes).
    static void SetSessionTimeoutDuration(double seconds);
    static double SessionTimeoutSeconds();
    // The visit the last event belonged to, from 1; 0 before the first event.
    static int SessionNumber();

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);

    static std::filesystem::path SinkPath();
    static std::filesystem::path QueuePath();
    // Events waiting for the collector's acceptance.
    static std::size_t QueuedCount();
    // A batch is on its way to the collector.
    static bool IsSending();
    // Batches refused in a row, and the back-off now in force (real seconds; 0 when none).
    static int FailedAttempts();
    static double RetryDelaySeconds();
};

}  // namespace sdk
