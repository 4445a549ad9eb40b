/*
 * Describes the remote ad limits twice: once as a record for JSON reading and writing, once for
 * the type registry. A new limit belongs in both lists.
 */
#include "api/ads/AdsRemoteSetting.h"

#include "engine/core/RecordJson.h"
#include "engine/resources/TypeRegistry.h"

// These are the fields RecordCodec handles when AdManager parses the remote value and
// AdSavedSettings reads the saved one, so a field left out here would not travel through JSON.
ROOMRUN_RECORD(API::Ads::AdsRemoteSetting, IsShowBanner, IsBannerInStart, MaxClickBanner, TimeBetweenShowFull,
               MaxClickFull, MaxClickVideo, IsShowAOA, MaxTimeLoadAOAInStart, TimeBetweenRefocusShow,
               IsRefocusShowAds, SkipAOAInFirstTimeLogin);

void API::Ads::AdsRemoteSetting::RegisterType() {
    engine::TypeRegistry::Struct<AdsRemoteSetting>("AdsRemoteSetting")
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
}
