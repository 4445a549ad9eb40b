/*
 * Registers the ad and remote-configuration types in a single function, working from the enums
 * through the setting structs to the components that hold them. For AdManagerConfig,
 * AdsRemoteSetting and AdManager the names and fields match those in the types' own RegisterType
 * methods, so a field added or renamed in one place needs the same change in the other.
 */
#include "api/ads/AdsTypes.h"

#include "api/ads/AdManager.h"
#include "api/remote_config/ApiRemoteData.h"
#include "api/remote_config/AppRemoteDatas.h"
#include "api/remote_config/RemoteConfigManager.h"
#include "engine/resources/TypeRegistry.h"

void RegisterAdsTypes() {
    using namespace API::Ads;
    using namespace API::RemoteConfig;
    using engine::TypeRegistry;
    using sdk::BannerPosition;

    // The two values select the background in AdManager::RequestBanner: Black is opaque, NoColor
    // is transparent.
    TypeRegistry::Enum<BannerColor>("BannerColor",
                                    {{"Black", BannerColor::Black}, {"NoColor", BannerColor::NoColor}});
    // Nine anchor points, three rows by three columns. Each text equals its enumerator, so a
    // rename has to change both sides of the pair.
    TypeRegistry::Enum<BannerPosition>("BannerPosition", {{"TopLeft", BannerPosition::TopLeft},
                                                          {"TopCenter", BannerPosition::TopCenter},
                                                          {"TopRight", BannerPosition::TopRight},
                                                          {"CenterLeft", BannerPosition::CenterLeft},
                                                          {"Centered", BannerPosition::Centered},
                                                          {"CenterRight", BannerPosition::CenterRight},
                                                          {"BottomLeft", BannerPosition::BottomLeft},
                                                          {"BottomCenter", BannerPosition::BottomCenter},
                                                          {"BottomRight", BannerPosition::BottomRight}});
    // Holds one ad unit id per format, which AdManager passes to the SDK on load and show, and the
    // banner's look. Inside the class, BannerPosition and BannerColor name the members, not the
    // enums registered above.
    TypeRegistry::Struct<ApplovinConfigs>("ApplovinConfigs")
        .Field("AppOpenAdsID", &ApplovinConfigs::AppOpenAdsID)
        .Field("InterID", &ApplovinConfigs::InterID)
        .Field("BannerID", &ApplovinConfigs::BannerID)
        .Field("RewardedID", &ApplovinConfigs::RewardedID)
        .Field("BannerPosition", &ApplovinConfigs::BannerPosition)
        .Field("BannerColor", &ApplovinConfigs::BannerColor);
    // RemoteConfigKey chooses which remote value AdManager::OnRemoteFetchComplete reads its limits
    // from.
    TypeRegistry::Struct<AdManagerConfig>("AdManagerConfig")
        .Field("RemoteConfigKey", &AdManagerConfig::RemoteConfigKey)
        .Field("Applovin", &AdManagerConfig::Applovin);
    // The same eleven fields as in the JSON record, so the limits can be set in content as well as
    // remotely; AdManager replaces the content values once saved or remote ones are read.
    TypeRegistry::Struct<AdsRemoteSetting>("AdsRemoteSetting")
        .Field("IsShowBanner", &AdsRemoteSetting::IsShowBanner)
        .Field("IsBannerInStart", &AdsRemoteSetting::IsBannerInStart)
        .Field("MaxClickBanner", &AdsRemoteSetting::MaxClickBanner)
        .Field("TimeBetweenShowFull", &AdsRemoteSetting::TimeBetweenShowFull)
        .Field("MaxClickFull", &AdsRemoteSetting::MaxClickFull)
        .Field("MaxClickVideo", &AdsRemoteSetting::MaxClickVideo)
        .Field("IsShowAOA", &AdsRemoteSetting::IsShowAOA)
        .Field("MaxTimeLoadAOAInStart", &AdsRemoteSetting::MaxTimeLoadAOAInStart)
        .Field("TimeBetweenRefocusShow", &AdsRemoteSetting::TimeBetweenRefocusShow)
        .Field("IsRefocusShowAds", &AdsRemoteSetting::IsRefocusShowAds)
        .Field("SkipAOAInFirstTimeLogin", &AdsRemoteSetting::SkipAOAInFirstTimeLogin);
    // RemoteSettings given here are only the starting limits, used while nothing is saved and no
    // remote value has been read.
    TypeRegistry::Component<AdManager>("AdManager")
        .Field("IsCheating", &AdManager::IsCheating)
        .Field("showLog", &AdManager::showLog)
        .Field("AndroidConfigs", &AdManager::AndroidConfigs)
        .Field("RemoteSettings", &AdManager::RemoteSettings);
    TypeRegistry::Component<RemoteConfigManager>("RemoteConfigManager")
        .Field("showLog", &RemoteConfigManager::showLog)
        .Field("autoInit", &RemoteConfigManager::autoInit);
    TypeRegistry::Component<AppRemoteDatas>("AppRemoteDatas")
        .Field("UseRate", &AppRemoteDatas::UseRate)
        .Field("LevelShowRate", &AppRemoteDatas::LevelShowRate)
        .Field("TimeDelayShowFlyVehicle", &AppRemoteDatas::TimeDelayShowFlyVehicle)
        .Field("TimeDelayShowFlyVehicleIncrease", &AppRemoteDatas::TimeDelayShowFlyVehicleIncrease);
    // UseRate here is a separate member from the one in AppRemoteDatas; registering both under the
    // same text is fine, as each belongs to its own component.
    TypeRegistry::Component<ApiRemoteData>("ApiRemoteData")
        .Field("remoteManager", &ApiRemoteData::remoteManager)
        .Field("UseRate", &ApiRemoteData::UseRate);
}
