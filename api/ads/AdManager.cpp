/*
 * Runs the ads from launch to close. Set-up restores the saved limits, hooks up the SDK callbacks
 * and starts the SDK, whose ready callback requests the ads in advance. A show call checks the
 * limits, reports the attempt and hands over to the SDK; the callbacks that follow request the
 * next ad and, a frame later, answer the caller. Shared state ties the formats together:
 * lastTimeShowFull_ spaces interstitials out after an interstitial or a rewarded video,
 * isAdsLeaveApp_ marks that an ad took the player away, and the click counts of this launch stop
 * further requests.
 */
#include "api/ads/AdManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "api/ads/AdSavedSettings.h"
#include "api/remote_config/MyAPIExtention.h"
#include "api/remote_config/RemoteConfigHelper.h"
#include "api/remote_config/RemoteConfigManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/VornLogger.h"
#include "sdk/SdkServices.h"
#include "sdk/ads/AdNetwork.h"

namespace API::Ads {

namespace {

using sdk::AdFormat;
using sdk::AdNetwork;

// These strings are the ad type that the static events pass on, so a listener that compares them
// depends on their exact spelling.
constexpr const char* kInterstitial = "interstitial";
constexpr const char* kRewarded = "rewarded";
constexpr const char* kAppOpen = "aoa";
constexpr int kMaxRetryPower = 6;  // interstitial retries wait at most 2^6 = 64 s

std::string Describe(const std::string& unit, const sdk::AdInfo& info) {
    return unit + " " + info.networkName + " " + info.adFormat + " " + info.adUnitIdentifier;
}

}  // namespace

engine::StaticEvent<> AdManager::OnInitilized;
engine::StaticEvent<const std::string&, const std::string&, bool> AdManager::OnCallShowAds;
engine::StaticEvent<const std::string&, const std::string&> AdManager::OnShowAdsSucess;
engine::StaticEvent<const std::string&, const std::string&> AdManager::OnClickAds;
engine::StaticEvent<const sdk::AdInfo&> AdManager::OnApplovinAdsRevenuePaid;
engine::StaticEvent<> AdManager::OnInterShowed;
engine::StaticEvent<> AdManager::OnVideoShowed;

// The saved limits are restored before InitAds, so the first requests and the start-up wait use
// the last known remote values. With nothing saved, or a saved text that does not read, value_or
// keeps the values the component already has.
void AdManager::SetUp() {
    listeners_.push_back(
        RemoteConfig::RemoteConfigManager::OnFetchComplete.Add([this] { OnRemoteFetchComplete(); }));
    RemoteSettings = AdSavedSettings::Settings().value_or(RemoteSettings);
    InitAds();
    timeFirstLoadAOA_ = engine::Time::GameTime();
    // Bounds the start-up phase even when the SDK never answers, for example when InitAds returned
    // early for want of a key.
    StartRoutine(AppOpenTimeOut());
}

void AdManager::InitAds() {
    const ApplovinConfigs& units = AndroidConfigs.Applovin;
    Log("InitAds");
    Log("Show full id: " + units.InterID);
    Log("RV id: " + units.RewardedID);
    Log("Banner id: " + units.BannerID);
    Log("AOA id: " + units.AppOpenAdsID);
    // Starts the interstitial interval at launch: with a limit of 20, none shows in the first 20
    // seconds.
    lastTimeShowFull_ = Now();
    const std::string& sdkKey = sdk::SdkServices::Settings().ads.sdkKey;
    // Without a key isAdsInited_ stays false, so ShowFull goes straight to its callback and
    // ShowBanner only logs.
    if (sdkKey.empty()) {
        Log("No SDK key set (\"ads.sdkKey\"): no ad is loaded in this run");
        return;
    }
    // Subscribes before InitializeSdk, so that an initialised event raised during that call is not
    // missed.
    ListenToSdk();
    AdNetwork::SetSdkKey(sdkKey);
    AdNetwork::InitializeSdk();
}

void AdManager::ListenToSdk() {
    listeners_.push_back(
        AdNetwork::OnSdkInitialized.Add([this](const sdk::AdSdkConfiguration&) { OnSdkInitialised(); }));

    // Takes an event of any signature and keeps its subscription in listeners_; the lambdas that
    // capture this rely on it being removed with the manager.
    const auto listen = [this](auto& event, auto callback) {
        listeners_.push_back(event.Add(std::move(callback)));
    };
    using Unit = const std::string&;
    using Info = const sdk::AdInfo&;
    using Error = const sdk::AdError&;
    // Paid impressions are passed on alike for all four formats; the lambda captures nothing
    // because the target event is static.
    for (AdFormat format : {AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner})
        listen(AdNetwork::Callbacks(format).onAdRevenuePaid,
               [](Unit, Info info) { OnApplovinAdsRevenuePaid.Invoke(info); });

    sdk::AdCallbacks& inter = AdNetwork::Callbacks(AdFormat::Interstitial);
    listen(inter.onAdLoaded, [this](Unit, Info info) { OnInterLoaded(info); });
    listen(inter.onAdLoadFailed, [this](Unit, Error error) { OnInterLoadFailed(error); });
    listen(inter.onAdDisplayed, [this](Unit, Info info) { OnInterDisplayed(info); });
    listen(inter.onAdDisplayFailed, [this](Unit, Error error, Info) { OnInterDisplayFailed(error); });
    listen(inter.onAdHidden, [this](Unit, Info) { OnInterHidden(); });
    listen(inter.onAdClicked, [this](Unit, Info info) { OnInterClicked(info); });

    sdk::AdCallbacks& rewarded = AdNetwork::Callbacks(AdFormat::Rewarded);
    // A successful load gives the rewarded video its full number of retries back.
    listen(rewarded.onAdLoaded, [this](Unit, Info) { currentRetryRewardedVideo_ = 0; });
    listen(rewarded.onAdLoadFailed, [this](Unit, Error error) { OnRewardedLoadFailed(error); });
    listen(rewarded.onAdDisplayed, [this](Unit, Info info) { OnRewardedDisplayed(info); });
    listen(rewarded.onAdDisplayFailed, [this](Unit, Error error, Info) { OnRewardedDisplayFailed(error); });
    listen(rewarded.onAdReceivedReward, [this](Unit, const sdk::AdReward&, Info) { OnRewardEarned(); });
    listen(rewarded.onAdHidden, [this](Unit, Info) { OnRewardedHidden(); });
    listen(rewarded.onAdClicked, [this](Unit, Info info) { OnRewardedClicked(info); });

    sdk::AdCallbacks& appOpen = AdNetwork::Callbacks(AdFormat::AppOpen);
    // Runs on each app-open load, including the reloads after a close; firstShowAOACalled_ lets
    // only the first one decide about the start-up ad.
    listen(appOpen.onAdLoaded, [this](Unit, Info) { CheckShowFirstAppOpen(); });
    listen(appOpen.onAdLoadFailed, [this](Unit, Error error) {
        Log(fmt::format("LoadAOAFailed: {} {} - {}", sdk::AdErrorCodeName(error.code), error.details,
                        error.message));
        RequestAppOpen();
    });
    listen(appOpen.onAdDisplayed, [](Unit, Info info) { OnShowAdsSucess.Invoke(kAppOpen, info.placement); });
    listen(appOpen.onAdDisplayFailed, [this](Unit, Error, Info) {
        Log("ShowAOAFailed");
        // Nothing is on screen: the start-up phase must not wait for a close that never comes.
        isAOAShowed_ = true;
        RequestAppOpen();
    });
    listen(appOpen.onAdClicked, [](Unit, Info info) { OnClickAds.Invoke(kAppOpen, info.placement); });
    listen(appOpen.onAdHidden, [this](Unit, Info) { OnAppOpenHidden(); });

    sdk::AdCallbacks& banner = AdNetwork::Callbacks(AdFormat::Banner);
    listen(banner.onAdClicked, [this](Unit, Info) { OnBannerClicked(); });
    listen(banner.onAdLoadFailed, [this](Unit, Error) { Log("FailLoadBanner"); });
}

// The flag is set before OnInitilized is raised, so a listener that shows an ad from that event
// already passes the isAdsInited_ checks.
void AdManager::OnSdkInitialised() {
    RequestRewardedVideo();
    RequestInterstitial();
    RequestBanner();
    if (RemoteSettings.IsBannerInStart && !IsHideBanner) Log("IsBannerInStart");
    RequestAppOpen();
    isAdsInited_ = true;
    Log("AdsInited");
    OnInitilized.Invoke();
}

// An empty remote value falls back to the saved settings, a readable one replaces and saves them,
// and an unreadable one changes neither. Each path ends with settingComplete_ set, so code waiting
// on SettingComplete() is not held up by a bad value.
void AdManager::OnRemoteFetchComplete() {
    const std::string& key = AndroidConfigs.RemoteConfigKey;
    const std::string value = MyAPIExtention::CheckCorrect(RemoteConfig::RemoteConfigHelper::GetString(key));
    Log("Key " + key + ": " + MyAPIExtention::ForLog(value));
    if (value.empty()) {
        RemoteSettings = AdSavedSettings::Settings().value_or(RemoteSettings);
    } else {
        // Parsed into a local, so a read that fails halfway cannot leave RemoteSettings half
        // changed.
        AdsRemoteSetting parsed;
        std::string error;
        if (engine::RecordCodec<AdsRemoteSetting>::FromJson(value, parsed, error)) {
            RemoteSettings = parsed;
            AdSavedSettings::SetSettings(parsed);
        } else {
            engine::Log::Error(
                fmt::format("[Ad Manager] the remote ad settings (key \"{}\") do not read: {}; the settings "
                            "in force stay. "
                            "Fix the value on the remote-configuration server.",
                            key, error));
        }
    }
    // Restarts the interval, so an interstitial has to wait the full TimeBetweenShowFull from the
    // moment the fetch completes.
    lastTimeShowFull_ = Now();
    settingComplete_ = true;
}

// App-open ads.

void AdManager::RequestAppOpen() {
    AdNetwork::LoadAd(AdFormat::AppOpen, AndroidConfigs.Applovin.AppOpenAdsID);
}

// Decides once per launch whether the start-up app-open ad shows. A load after 4 seconds with a
// limit of 10 goes on to the first-launch check, while one after 12 seconds is too late and ends
// the phase; exactly 10 still counts as in time.
void AdManager::CheckShowFirstAppOpen() {
    const float waited = engine::Time::GameTime() - timeFirstLoadAOA_;
    Log(fmt::format("Check show AOA: Total time Load: {}. Max time load: {}", waited,
                    RemoteSettings.MaxTimeLoadAOAInStart));
    if (firstShowAOACalled_) return;
    firstShowAOACalled_ = true;
    if (waited > RemoteSettings.MaxTimeLoadAOAInStart) {
        Log("Skip AOA");
        isAOAShowed_ = true;  // nothing will show at start-up: the loading screen need not wait longer
    } else if (!RemoteSettings.SkipAOAInFirstTimeLogin || AdSavedSettings::IsSkippedAOA()) {
        ShowAppOpen("first_open");
    } else {
        // Reached when SkipAOAInFirstTimeLogin is on and no skip was saved yet. Saving it here
        // lets the next launch take the branch above and show its ad.
        AdSavedSettings::SetSkippedAOA(true);
        isAOAShowed_ = true;
    }
}

// Ends the start-up phase when no app-open ad has loaded in time. The limit is read when the wait
// begins, so remote settings that arrive later do not change a wait in progress.
engine::Routine AdManager::AppOpenTimeOut() {
    co_await engine::WaitForSecondsRealtime{RemoteSettings.MaxTimeLoadAOAInStart};
    if (firstShowAOACalled_) co_return;
    Log("Cant show AOA. Time Over!");
    isAOAShowed_ = true;
    // Claims the single start-up decision, so an ad that loads after this point is kept for a
    // return to the game instead of appearing in the middle of play.
    firstShowAOACalled_ = true;
}

void AdManager::ShowAppOpen(const std::string& location) {
    Log("Show AOA: " + location);
    // A refused ad also ends the start-up phase, since no hidden callback will come to do it.
    if (IsCheating || !RemoteSettings.IsShowAOA) {
        Log("AOA is not allowed");
        isAOAShowed_ = true;
        return;
    }
    const std::string& unit = AndroidConfigs.Applovin.AppOpenAdsID;
    const bool ready = AdNetwork::IsAdReady(unit);
    // The attempt is reported whether or not an ad is ready, so listeners can compare requests
    // with displays.
    OnCallShowAds.Invoke(kAppOpen, location, ready);
    if (!ready) return;
    AdNetwork::ShowAd(AdFormat::AppOpen, unit, location);
    isAdsLeaveApp_ = true;
}

void AdManager::OnAppOpenHidden() {
    RequestAppOpen();
    isAOAShowed_ = true;
    Log("AOA Hidden");
}

// Shows an app-open ad when the player returns, unless the last one was too recent or the player
// was away because of an ad.
void AdManager::OnApplicationPause(bool paused) {
    if (!RemoteSettings.IsRefocusShowAds) return;
    const engine::DateTime now = engine::DateTime::Now();
    // Measured on the saved calendar time, so the interval also holds across a restart. When
    // nothing was saved the default is a day ago, which passes the default limit of 5 seconds.
    const double sinceLast = (now - AdSavedSettings::LastTimeRefocusShow()).TotalSeconds();
    if (paused || sinceLast < RemoteSettings.TimeBetweenRefocusShow) return;
    // Set by the show calls and by ad clicks, and used up here: one return from an ad is let
    // through without another ad, and the next return is judged normally.
    if (isAdsLeaveApp_) {
        // The player is coming back from an ad.
        isAdsLeaveApp_ = false;
        return;
    }
    ShowAppOpen("app_unpause");
    AdSavedSettings::SetLastTimeRefocusShow(now);
}

// Interstitials.

void AdManager::RequestInterstitial() {
    // The click cap gates every load, so a player who keeps tapping ads stops getting them this launch.
    if (numClickFull_ >= RemoteSettings.MaxClickFull || IsInterReady()) return;
    AdNetwork::LoadAd(AdFormat::Interstitial, AndroidConfigs.Applovin.InterID);
}

bool AdManager::IsInterReady() const {
    return AdNetwork::IsAdReady(AndroidConfigs.Applovin.InterID);
}

// Says that the time and the SDK allow an interstitial, not that one is loaded; IsInterReady()
// answers that.
bool AdManager::CanShowFull() const {
    return !IsCheating && isAdsInited_ && Now() - lastTimeShowFull_ >= RemoteSettings.TimeBetweenShowFull;
}

void AdManager::ResetTimeShowFull() {
    lastTimeShowFull_ = Now();
}

// Same interval test as CanShowFull, plus a log of the seconds left. With the last ad at 40, now
// 50 and a limit of 20, it logs 40 - 50 + 20 = 10 and returns false; once the interval is over,
// max keeps the logged value at 0.
bool AdManager::CheckTimeBetweenShowFull() const {
    const float now = Now();
    Log(fmt::format(
        "Show full available in {} ",
        std::max(lastTimeShowFull_ - now + static_cast<float>(RemoteSettings.TimeBetweenShowFull), 0.f)));
    return now - lastTimeShowFull_ >= RemoteSettings.TimeBetweenShowFull;
}

// Shows only when the SDK is ready, cheating is off, the interval has passed and an ad is loaded.
// In every other case the callback still runs on the next frame, so callers can put their next
// step in it without checking the outcome.
void AdManager::ShowFull(const std::string& location, std::function<void()> callback) {
    if (isAdsInited_ && !IsCheating) {
        const bool ready = IsInterReady();
        OnCallShowAds.Invoke(kInterstitial, location, ready);
        if (CheckTimeBetweenShowFull() && ready) {
            // Stored before ShowAd, so a callback the SDK raises from inside that call already
            // finds it.
            onFullClosed_ = std::move(callback);
            isAdsLeaveApp_ = true;
            // The interval restarts here, on display and again on close, so it counts from the
            // latest of the three. An ad opened at 100 and closed at 130 holds the next one back
            // until 150 with a limit of 20.
            lastTimeShowFull_ = Now();
            Log("Show inter: " + AndroidConfigs.Applovin.InterID);
            AdNetwork::ShowAd(AdFormat::Interstitial, AndroidConfigs.Applovin.InterID, location);
            return;
        }
    }
    // Not shown: this request's own callback, so a pending one of an earlier request is not lost.
    StartRoutine(Deferred([callback = std::move(callback)] {
        // Callers may pass no callback, and calling an empty std::function would throw.
        if (callback) callback();
    }));
}

void AdManager::OnInterLoaded(const sdk::AdInfo& info) {
    curRetryFull_ = 0;
    Log("AdLoaded " + Describe(AndroidConfigs.Applovin.InterID, info));
}

// Waits twice as long after each failure in a row: 2 s after the first, 4 s after the second, 64 s
// from the sixth on. OnInterLoaded sets the count back to zero.
void AdManager::OnInterLoadFailed(const sdk::AdError& error) {
    Log(fmt::format("Interstitial failed to load: {} {}", sdk::AdErrorCodeName(error.code), error.message));
    ++curRetryFull_;
    StartRoutine(RetryInterstitial(std::exp2(static_cast<float>(std::min(kMaxRetryPower, curRetryFull_)))));
}

engine::Routine AdManager::RetryInterstitial(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    // Goes through RequestInterstitial instead of loading directly, so a click cap reached or an
    // ad loaded during the wait cancels the retry.
    RequestInterstitial();
}

void AdManager::OnInterDisplayed(const sdk::AdInfo& info) {
    lastTimeShowFull_ = Now();
    OnInterShowed.Invoke();
    OnShowAdsSucess.Invoke(kInterstitial, info.placement);
    Log("AdDisplayed " + Describe(AndroidConfigs.Applovin.InterID, info));
}

// The caller still gets its callback, as if the ad had closed; otherwise a game waiting on
// ShowFull would hang.
void AdManager::OnInterDisplayFailed(const sdk::AdError& error) {
    engine::Log::Error("[Ad Manager] the interstitial failed to display: " + error.message);
    RequestInterstitial();
    CallFullClosedNextFrame();
}

void AdManager::OnInterHidden() {
    lastTimeShowFull_ = Now();
    RequestInterstitial();
    CallFullClosedNextFrame();
    AdSavedSettings::CountInterShowed();
}

void AdManager::OnInterClicked(const sdk::AdInfo& info) {
    OnClickAds.Invoke(kInterstitial, info.placement);
    isAdsLeaveApp_ = true;
    ++numClickFull_;
}

// Takes the callback out of the member before calling it, so it runs at most once and may itself
// call ShowFull without its new callback being wiped.
void AdManager::CallFullClosedNextFrame() {
    StartRoutine(Deferred([this] {
        auto callback = std::exchange(onFullClosed_, nullptr);
        if (callback) callback();
    }));
}

// Rewarded videos.

bool AdManager::CanRequestVideo() const {
    // With a cap of 3, requests go on after two clicks and stop after the third, until the next
    // launch.
    return numClickReward_ < RemoteSettings.MaxClickVideo;
}

void AdManager::RequestRewardedVideo() {
    if (!CanRequestVideo() || IsRewardedReady()) return;
    AdNetwork::LoadAd(AdFormat::Rewarded, AndroidConfigs.Applovin.RewardedID);
}

bool AdManager::IsRewardedReady() const {
    return AdNetwork::IsAdReady(AndroidConfigs.Applovin.RewardedID);
}

// triggerCompleteMethod_ means that closing the ad must still report a missing reward. It is
// raised here and lowered by whichever outcome comes first: reward, close or display failure.
void AdManager::ShowRewardedVideo(const std::string& location, std::function<void(bool)> callback) {
    triggerCompleteMethod_ = true;
    const bool ready = IsRewardedReady();
    OnCallShowAds.Invoke(kRewarded, location, ready);
    if (IsCheating || !ready) {
        onCompleteMethod_ = nullptr;
        triggerCompleteMethod_ = false;
        // Gives a player who asked too early a chance at a loaded ad next time, even after the
        // automatic retries have run out.
        if (!IsCheating && isAdsInited_) RequestRewardedVideo();
        // Answers at once, inside this call, unlike ShowFull: true when cheating, false when no ad
        // was ready.
        if (callback) callback(IsCheating);
        return;
    }
    onCompleteMethod_ = std::move(callback);
    isAdsLeaveApp_ = true;
    Log("Show vd: " + AndroidConfigs.Applovin.RewardedID);
    AdNetwork::ShowAd(AdFormat::Rewarded, AndroidConfigs.Applovin.RewardedID, location);
}

void AdManager::OnRewardedDisplayed(const sdk::AdInfo& info) {
    OnVideoShowed.Invoke();
    OnShowAdsSucess.Invoke(kRewarded, info.placement);
    // A rewarded video also restarts the interstitial interval, so an interstitial does not follow
    // right behind it.
    lastTimeShowFull_ = Now();
}

// Lowers the flag straight away, so the close that follows does not also report false; the reward
// itself is delivered a frame later.
void AdManager::OnRewardEarned() {
    triggerCompleteMethod_ = false;
    RequestRewardedVideo();
    StartRoutine(Deferred([this] {
        lastTimeShowFull_ = Now();
        CallComplete(true);
    }));
    AdSavedSettings::CountRewardShowed();
}

void AdManager::OnRewardedHidden() {
    lastTimeShowFull_ = Now();
    RequestRewardedVideo();
    // Still raised only if no reward came, so the caller hears that the video was closed early.
    if (triggerCompleteMethod_) {
        triggerCompleteMethod_ = false;
        StartRoutine(Deferred([this] { CallComplete(false); }));
    }
}

void AdManager::OnRewardedClicked(const sdk::AdInfo& info) {
    OnClickAds.Invoke(kRewarded, info.placement);
    isAdsLeaveApp_ = true;
    ++numClickReward_;
}

// Retries at once, without the growing wait of interstitials, at most 3 times in a row. After that
// only another caller of RequestRewardedVideo asks again, until a load succeeds.
void AdManager::OnRewardedLoadFailed(const sdk::AdError& error) {
    Log(std::string("Rewarded ad failed to load with error code: ") + sdk::AdErrorCodeName(error.code));
    if (currentRetryRewardedVideo_ >= maxRetryCount_) return;
    ++currentRetryRewardedVideo_;
    RequestRewardedVideo();
}

void AdManager::OnRewardedDisplayFailed(const sdk::AdError& error) {
    Log(std::string("Rewarded ad failed to display with error code: ") + sdk::AdErrorCodeName(error.code));
    RequestRewardedVideo();
    triggerCompleteMethod_ = false;
    StartRoutine(Deferred([this] { CallComplete(false); }));
}

// Empties the member first, so a second outcome for the same video finds nothing to call and the
// callback may start another video.
void AdManager::CallComplete(bool rewarded) {
    auto callback = std::exchange(onCompleteMethod_, nullptr);
    if (callback) callback(rewarded);
}

// Banner.

void AdManager::RequestBanner() {
    if (numClickBanner_ >= RemoteSettings.MaxClickBanner) {
        Log("RequestCan'tRequest");
        return;
    }
    const ApplovinConfigs& units = AndroidConfigs.Applovin;
    AdNetwork::CreateBanner(units.BannerID, units.BannerPosition);
    // Black gives an opaque background; any other colour gives a fully transparent one, with alpha
    // 0.
    const engine::Color background = units.BannerColor == BannerColor::Black
                                         ? engine::Color{0.f, 0.f, 0.f, 1.f}
                                         : engine::Color{1.f, 1.f, 1.f, 0.f};
    AdNetwork::SetBannerBackgroundColor(units.BannerID, background);
}

void AdManager::ShowBanner() {
    if (IsCheating) return;
    if (!RemoteSettings.IsShowBanner) {
        Log("Can't Show Banner");
    } else if (numClickBanner_ >= RemoteSettings.MaxClickBanner) {
        Log("Can't Request Banner");
    } else if (!isAdsInited_) {
        Log("Can't Show Banner: the ad SDK is not initialised");
    } else {
        Log("ShowBanner: " + AndroidConfigs.Applovin.BannerID);
        AdNetwork::ShowBanner(AndroidConfigs.Applovin.BannerID);
    }
}

void AdManager::HideBanner() {
    Log("Hide banner");
    if (isAdsInited_)
        AdNetwork::HideBanner(AndroidConfigs.Applovin.BannerID);
    else
        IsHideBanner = true;
}

void AdManager::OnBannerClicked() {
    isAdsLeaveApp_ = true;
    ++numClickBanner_;
    // Equality makes the hide happen on the click that reaches the cap; from then on ShowBanner
    // refuses.
    if (numClickBanner_ == RemoteSettings.MaxClickBanner)
        AdNetwork::HideBanner(AndroidConfigs.Applovin.BannerID);
}

// Helpers.

engine::Routine AdManager::Deferred(std::function<void()> work) {
    co_await engine::NextFrame{};
    work();
}

// Interval times all come from this clock and must not be mixed with timeFirstLoadAOA_, which is
// game time.
float AdManager::Now() {
    return engine::Time::RealTime();
}

void AdManager::Log(const std::string& text) const {
    if (showLog) VornExtension::VornLogger::Log("[Ad Manager] " + text, VornExtension::VornLogger::Magenta);
}

// Only the configurable fields are exposed; IsHideBanner and the private counters are run-time
// state and start afresh with each manager.
void AdManager::RegisterType() {
    engine::TypeRegistry::Component<AdManager>("AdManager")
        .Field("IsCheating", &AdManager::IsCheating)
        .Field("showLog", &AdManager::showLog)
        .Field("AndroidConfigs", &AdManager::AndroidConfigs)
        .Field("RemoteSettings", &AdManager::RemoteSettings);
}

}  // namespace API::Ads
