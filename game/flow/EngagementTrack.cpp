/*
 * Adds up play time and logs an event as each threshold is passed, consuming the thresholds from
 * the front of the list.
 */
#include "game/flow/EngagementTrack.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Log.h"
#include "game/flow/Services.h"

EngagementTrack::EngagementTrack(std::string name, std::vector<int> times)
    : name(std::move(name)), engagementTimes(std::move(times)) {}

void EngagementTrack::IncreaseTime(float time) {
    if (engagementTimes.empty()) return;
    timePlay += time;
    const int minute = engagementTimes.front();
    // The threshold must be exceeded: for minute 1, exactly 60 seconds reports nothing yet.
    if (timePlay <= static_cast<float>(minute) * 60.f) return;
    engagementTimes.erase(engagementTimes.begin());
    engine::Log::Info(fmt::format("Track time {}: {}", name, minute));
    Services::LogEvent("engagement_per_session_" + name, {{"minute", std::to_string(minute)}});
}
