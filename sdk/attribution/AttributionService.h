#pragma once
#include <filesystem>
#include <string>

#include "sdk/attribution/AdRevenueRecord.h"
#include "sdk/attribution/AttributionSettings.h"

namespace sdk {

// The attribution SDK. Started with an app token (never logged or written), it appends each tracked ad
// revenue record as one JSON line to <data dir>/attribution.jsonl (flushed per line). Records tracked
// before the start are held and written when it starts. Main thread only; state is cleared when the
// engine shuts down.
class AttributionService {
  public:
    static void Configure(const AttributionSettings& settings, const std::filesystem::path& dataDir);
    static const AttributionSettings& Settings();

    // `environment`: "production" or "sandbox". A token that is empty or not letters and digits, or
    // another environment, is refused with an error (the token not shown). False when refused.
    static bool Start(const std::string& appToken, const std::string& environment);
    static bool IsStarted();
    static void TrackAdRevenue(const AdRevenueRecord& record);

    static std::filesystem::path RecordsPath();
};

}  // namespace sdk
