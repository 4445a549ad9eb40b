#pragma once
#include <string>

#include "api/ads/ApplovinConfigs.h"

namespace API::Ads {

struct AdManagerConfig {
    static void RegisterType();

    std::string RemoteConfigKey = "test_android";  // the remote key of the ad settings
    ApplovinConfigs Applovin;
};

}  // namespace API::Ads
