#pragma once
#include <optional>

#include "api/ads/AdsRemoteSetting.h"
#include "engine/core/DateTime.h"

namespace API::Ads {

// The ad state that lasts across launches, in the preferences store.
class AdSavedSettings {
  public:
    // "IsSkippedAOA": the first launch went without its app-open ad.
    static bool IsSkippedAOA();
    static void SetSkippedAOA(bool skipped);
    // "NumInterShowed", "NumRewardShowed": counted up to 3, then left there.
    static int NumInterShowed();
    static void CountInterShowed();
    static int NumRewardShowed();
    static void CountRewardShowed();
    // "LastTimeRefocusShow": a day ago when never saved.
    static engine::DateTime LastTimeRefocusShow();
    static void SetLastTimeRefocusShow(const engine::DateTime& time);
    // "Settings": the last remote ad settings, empty when none is saved (or it does not read).
    static std::optional<AdsRemoteSetting> Settings();
    static void SetSettings(const AdsRemoteSetting& settings);

    static constexpr int kMaxCounted = 3;
};

}  // namespace API::Ads
