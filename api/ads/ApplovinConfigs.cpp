/*
 * Makes the ad unit settings loadable from content. One function pairs each banner position of the
 * SDK with a text name, the other pairs the fields of ApplovinConfigs with their members. The
 * position field refers to an enum, so its names come from the first function, and the colour
 * names come from the registration of BannerColor.
 */
#include "api/ads/ApplovinConfigs.h"

#include "engine/resources/TypeRegistry.h"

namespace API::Ads {

// These strings are what content refers to, so renaming one affects authored data, whereas the
// enumerators matter only to code.
void RegisterBannerPosition() {
    engine::TypeRegistry::Enum<sdk::BannerPosition>("BannerPosition",
                                                    {{"TopLeft", sdk::BannerPosition::TopLeft},
                                                     {"TopCenter", sdk::BannerPosition::TopCenter},
                                                     {"TopRight", sdk::BannerPosition::TopRight},
                                                     {"CenterLeft", sdk::BannerPosition::CenterLeft},
                                                     {"Centered", sdk::BannerPosition::Centered},
                                                     {"CenterRight", sdk::BannerPosition::CenterRight},
                                                     {"BottomLeft", sdk::BannerPosition::BottomLeft},
                                                     {"BottomCenter", sdk::BannerPosition::BottomCenter},
                                                     {"BottomRight", sdk::BannerPosition::BottomRight}});
}

// A new member needs its own line here before content can set it.
void ApplovinConfigs::RegisterType() {
    engine::TypeRegistry::Struct<ApplovinConfigs>("ApplovinConfigs")
        .Field("AppOpenAdsID", &ApplovinConfigs::AppOpenAdsID)
        .Field("InterID", &ApplovinConfigs::InterID)
        .Field("BannerID", &ApplovinConfigs::BannerID)
        .Field("RewardedID", &ApplovinConfigs::RewardedID)
        .Field("BannerPosition", &ApplovinConfigs::BannerPosition)
        .Field("BannerColor", &ApplovinConfigs::BannerColor);
}

}  // namespace API::Ads
