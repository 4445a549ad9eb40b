#pragma once
#include <string>

#include "api/ads/BannerColor.h"
#include "sdk/ads/BannerPosition.h"

namespace API::Ads {

// The ad units of the mediation SDK, set in the editor. The SDK key is a setting of the run
// ("ads.sdkKey"), not authored content.
struct ApplovinConfigs {
    static void RegisterType();

    std::string AppOpenAdsID;
    std::string InterID;
    std::string BannerID;
    std::string RewardedID;
    sdk::BannerPosition BannerPosition = sdk::BannerPosition::BottomCenter;
    API::Ads::BannerColor BannerColor = API::Ads::BannerColor::NoColor;
};

// Registers the SDK's banner positions by the names content gives them; the SDK itself knows no content.
void RegisterBannerPosition();

}  // namespace API::Ads
