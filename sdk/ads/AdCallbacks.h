#pragma once
#include <string>

#include "engine/core/Event.h"
#include "sdk/ads/AdError.h"
#include "sdk/ads/AdInfo.h"
#include "sdk/ads/AdReward.h"

namespace sdk {

// The callbacks of one ad format; every one names the ad unit first and runs on the main thread.
// Banners raise loaded, load failed, clicked and revenue paid only.
struct AdCallbacks {
    engine::Event<const std::string&, const AdInfo&> onAdLoaded;
    engine::Event<const std::string&, const AdError&> onAdLoadFailed;
    engine::Event<const std::string&, const AdInfo&> onAdDisplayed;
    engine::Event<const std::string&, const AdError&, const AdInfo&> onAdDisplayFailed;
    engine::Event<const std::string&, const AdInfo&> onAdClicked;
    engine::Event<const std::string&, const AdInfo&> onAdHidden;
    engine::Event<const std::string&, const AdInfo&> onAdRevenuePaid;
    // Rewarded ads only: the countdown ran out before the ad was closed.
    engine::Event<const std::string&, const AdReward&, const AdInfo&> onAdReceivedReward;

    void Clear();
};

}  // namespace sdk
