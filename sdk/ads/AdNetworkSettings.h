#pragma once
#include <string>

namespace sdk {

// How the house ad network behaves ("ads" in the --config file). Times are real (unscaled) seconds.
struct AdNetworkSettings {
    // The key the game hands the SDK at start-up; letters and digits. Never logged.
    std::string sdkKey = DefaultSdkKey();
    std::string countryCode = "US";   // what the SDK's configuration reports (two letters)
    double initSeconds = 0.5;         // from InitializeSdk to the initialised callback
    double loadSeconds = 1.0;         // from a load request to its answer...
    double loadJitterSeconds = 0.5;   // ...plus up to this much, drawn per load
    double failureRate = 0.0;         // 0..1: a load fails with a network error
    double fillRate = 1.0;            // 0..1: a load that reaches the network finds an ad (else "no fill")
    double displayFailureRate = 0.0;  // 0..1: showing a loaded ad fails
    // Countdown of each full-screen format: a rewarded ad pays its reward when its countdown ends.
    double appOpenSeconds = 5.0;
    double interstitialSeconds = 5.0;
    double rewardedSeconds = 15.0;
    bool autoClose = true;  // a full-screen ad closes itself when its countdown ends
    std::string clickUrl;   // http(s) address opened when a house ad is clicked; empty: none
    // Revenue of one paid impression, US dollars.
    double appOpenRevenue = 0.002;
    double interstitialRevenue = 0.005;
    double rewardedRevenue = 0.01;
    double bannerRevenue = 0.0005;

    // The key the game carried built in before it became a setting.
    static std::string DefaultSdkKey();
};

}  // namespace sdk
