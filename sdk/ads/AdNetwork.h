#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "sdk/ads/AdCallbacks.h"
#include "sdk/ads/AdFormat.h"
#include "sdk/ads/AdNetworkSettings.h"
#include "sdk/ads/AdSdkConfiguration.h"
#include "sdk/ads/BannerPosition.h"

namespace sdk {

class HouseAd;

// The house ad network: our stand-in for an ad-mediation SDK. It initialises, loads ads of each format
// after a latency with the fill and failure rates of its settings (drawn from its own generator, seeded
// from the run's seed, so runs repeat), and shows a full-screen ad as a house ad with a countdown
// (HouseAd, drawn by HouseAdView) and a banner as a strip (HouseBannerView). Times are real seconds.
// Every callback runs on the main thread, from the engine's frame (PlatformEvents, after the UI's
// touches) or from the player's taps on the ad; calls made by the game are answered on the next frame,
// never from inside the call. State and callbacks are cleared when the engine shuts down.
class AdNetwork {
  public:
    static constexpr int kFrameOrder = 50;

    // Takes the settings and hooks the network into the running engine; again, it starts afresh (ads,
    // banners and initialisation dropped; registered callbacks kept).
    static void Configure(const AdNetworkSettings& settings);
    static const AdNetworkSettings& Settings();

    static void SetSdkKey(const std::string& sdkKey);
    // Initialises after `initSeconds`; then OnSdkInitialized. Without a valid key set, it never does
    // (an error says why, without the key).
    static void InitializeSdk();
    static bool IsInitialized();
    static const AdSdkConfiguration& Configuration();
    static engine::StaticEvent<const AdSdkConfiguration&> OnSdkInitialized;

    static AdCallbacks& Callbacks(AdFormat format);

    // Full-screen formats (app-open, interstitial, rewarded). Loading a unit that is loading or loaded
    // does nothing; one on screen loads its next ad once it closes.
    static void LoadAd(AdFormat format, const std::string& adUnitId);
    static bool IsAdReady(const std::string& adUnitId);
    // Displays the loaded ad: displayed, then its paid impression; later (reward), hidden. A unit that
    // is not loaded, or another full-screen ad on screen, gives display failed.
    static void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement);
    // The full-screen ad on screen, or null: tests and tools close or click it as the player would.
    static HouseAd* CurrentAd();

    // Banners: created once (it starts loading), shown and hidden at will; a shown, loaded banner makes
    // one paid impression each time it appears.
    static void CreateBanner(const std::string& adUnitId, BannerPosition position);
    static void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color);
    static void ShowBanner(const std::string& adUnitId);
    static void HideBanner(const std::string& adUnitId);
    static bool IsBannerShown(const std::string& adUnitId);
    // Clicks a banner as a tap on it would.
    static void ClickBanner(const std::string& adUnitId);
};

}  // namespace sdk
