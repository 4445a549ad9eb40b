#pragma once
#include <filesystem>
#include <string>

#include "sdk/ads/AdNetworkSettings.h"
#include "sdk/analytics/AnalyticsSettings.h"
#include "sdk/attribution/AttributionSettings.h"
#include "sdk/connectivity/ConnectivitySettings.h"
#include "sdk/remote_config/RemoteConfigSettings.h"
#include "sdk/sheets/SheetsSettings.h"

namespace sdk {

// The settings of every SDK stand-in, read from the --config file's JSON object: one section per SDK
// ("ads", "remoteConfig", "analytics", "attribution", "sheets", "connectivity"; see sdk/README.md). A missing
// section or key keeps its default; a value of the wrong kind is reported with its key and the default is
// used; unknown keys in these sections are reported and ignored. Other sections belong to others.
struct SdkSettings {
    AdNetworkSettings ads;
    RemoteConfigSettings remoteConfig;
    AnalyticsSettings analytics;
    AttributionSettings attribution;
    SheetsSettings sheets;
    ConnectivitySettings connectivity;

    // `source` names the text in messages (the config file); relative file settings are taken from
    // `baseDir`. Empty text gives the defaults.
    static SdkSettings Parse(const std::string& configText, const std::string& source,
                             const std::filesystem::path& baseDir = {});
};

}  // namespace sdk
