#pragma once
#include <functional>
#include <string>
#include <vector>

#include "api/ads/AdManagerConfig.h"
#include "api/ads/AdsRemoteSetting.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "extension/Singleton.h"
#include "sdk/ads/AdError.h"
#include "sdk/ads/AdFormat.h"
#include "sdk/ads/AdInfo.h"

namespace API::Ads {

// Shows the game's advertisements through the mediation SDK: the app-open ad at start-up and on return
// to the game, interstitials between stages, rewarded videos, and the banner; enforces the remote limits
// (time between full-screen ads, click caps, which ad types show), retries failed loads and reports
// requests, displays, clicks and paid impressions through static events.
class AdManager : public VornExtension::Singleton<AdManager> {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "AdManager"; }

    bool IsCheating = false;  // test switch: no interstitial, app-open ad or banner; rewards at once
    bool showLog = true;
    AdManagerConfig AndroidConfigs;
    AdsRemoteSetting RemoteSettings;
    bool IsHideBanner = false;  // a hide was asked for before the SDK was ready

    const AdManagerConfig& Configs() const { return AndroidConfigs; }
    bool SettingComplete() const { return settingComplete_; }
    bool IsAdsInited() const { return isAdsInited_; }
    bool IsAdsLeaveApp() const { return isAdsLeaveApp_; }
    // The start-up app-open phase is over (shown and closed, timed out, skipped or not allowed).
    bool IsAOAShowed() const { return isAOAShowed_; }

    // `callback` runs once: when the interstitial closes, or on the next frame when none is shown.
    void ShowFull(const std::string& location, std::function<void()> callback);
    // `callback(true)` once the reward is earned, `callback(false)` when closed without it or none is ready.
    void ShowRewardedVideo(const std::string& location, std::function<void(bool)> callback);
    void ShowAppOpen(const std::string& location);
    void ShowBanner();
    void HideBanner();

    bool IsInterReady() const;
    bool IsRewardedReady() const;
    bool CanShowFull() const;
    bool CanRequestVideo() const;
    void ResetTimeShowFull();

    static engine::StaticEvent<> OnInitilized;
    // Ad type ("interstitial", "rewarded", "aoa"), location, whether an ad was ready.
    static engine::StaticEvent<const std::string&, const std::string&, bool> OnCallShowAds;
    // Ad type, placement.
    static engine::StaticEvent<const std::string&, const std::string&> OnShowAdsSucess;
    static engine::StaticEvent<const std::string&, const std::string&> OnClickAds;
    static engine::StaticEvent<const sdk::AdInfo&> OnApplovinAdsRevenuePaid;
    static engine::StaticEvent<> OnInterShowed;
    static engine::StaticEvent<> OnVideoShowed;

    void OnApplicationPause(bool paused) override;

  protected:
    void SetUp() override;

  private:
    void ListenToSdk();
    void InitAds();
    void OnSdkInitialised();
    void OnRemoteFetchComplete();

    void RequestInterstitial();
    void RequestRewardedVideo();
    void RequestBanner();
    void RequestAppOpen();
    bool CheckTimeBetweenShowFull() const;
    void CheckShowFirstAppOpen();

    void OnInterLoaded(const sdk::AdInfo& info);
    void OnInterLoadFailed(const sdk::AdError& error);
    void OnInterDisplayed(const sdk::AdInfo& info);
    void OnInterDisplayFailed(const sdk::AdError& error);
    void OnInterHidden();
    void OnInterClicked(const sdk::AdInfo& info);
    void OnRewardedLoadFailed(const sdk::AdError& error);
    void OnRewardedDisplayed(const sdk::AdInfo& info);
    void OnRewardedDisplayFailed(const sdk::AdError& error);
    void OnRewardEarned();
    void OnRewardedHidden();
    void OnRewardedClicked(const sdk::AdInfo& info);
    void OnAppOpenHidden();
    void OnBannerClicked();

    // The pending callbacks run on the next frame, outside the SDK's own callback, once each.
    void CallFullClosedNextFrame();
    void CallComplete(bool rewarded);
    engine::Routine AppOpenTimeOut();
    engine::Routine RetryInterstitial(float seconds);
    engine::Routine Deferred(std::function<void()> work);

    static float Now();
    void Log(const std::string& text) const;

    bool settingComplete_ = false;
    bool isAdsInited_ = false;
    bool isAdsLeaveApp_ = false;
    bool isAOAShowed_ = false;
    float timeFirstLoadAOA_ = 0.f;  // game time
    bool firstShowAOACalled_ = false;
    int numClickBanner_ = 0;
    int numClickFull_ = 0;
    int numClickReward_ = 0;
    int curRetryFull_ = 0;
    float lastTimeShowFull_ = 0.f;  // real time
    std::function<void()> onFullClosed_;
    bool triggerCompleteMethod_ = false;
    int currentRetryRewardedVideo_ = 0;
    int maxRetryCount_ = 3;
    std::function<void(bool)> onCompleteMethod_;

    // The remote configuration's and the ad SDK's callbacks, removed with the manager.
    std::vector<engine::Subscription> listeners_;
};

}  // namespace API::Ads
