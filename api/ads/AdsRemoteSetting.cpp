#include "api/ads/AdsRemoteSetting.h"

#include "engine/core/RecordJson.h"

ROOMRUN_RECORD(API::Ads::AdsRemoteSetting, IsShowBanner, IsBannerInStart, MaxClickBanner, TimeBetweenShowFull,
               MaxClickFull, MaxClickVideo, IsShowAOA, MaxTimeLoadAOAInStart, TimeBetweenRefocusShow,
               IsRefocusShowAds, SkipAOAInFirstTimeLogin);
