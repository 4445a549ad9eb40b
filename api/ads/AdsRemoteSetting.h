#pragma once
#include "engine/core/Record.h"

namespace API::Ads {

// The ad limits the publisher sets remotely; its JSON form is the remote ad settings value, saved under
// "Settings" as the fall-back of the next launch.
struct AdsRemoteSetting {
    static void RegisterType();

    bool IsShowBanner = true;
    bool IsBannerInStart = true;
    int MaxClickBanner = 3;        // banner clicks per launch, then the banner stays hidden
    int TimeBetweenShowFull = 20;  // real seconds between full-screen ads
    int MaxClickFull = 3;          // interstitial clicks per launch up to which they are requested
    int MaxClickVideo = 3;         // rewarded clicks per launch up to which they are requested
    bool IsShowAOA = true;
    float MaxTimeLoadAOAInStart = 10.f;  // seconds the first app-open ad may take to load
    int TimeBetweenRefocusShow = 5;      // seconds between two return-to-game app-open ads
    bool IsRefocusShowAds = true;
    bool SkipAOAInFirstTimeLogin = false;
};

}  // namespace API::Ads

ROOMRUN_DECLARE_RECORD(API::Ads::AdsRemoteSetting);
