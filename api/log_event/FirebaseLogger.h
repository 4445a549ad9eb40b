#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "extension/Singleton.h"
#include "sdk/ads/AdInfo.h"
#include "sdk/analytics/AnalyticsParameter.h"

namespace API::LogEvent {

// Every analytics event of the game goes through here. Events wait until the remote configuration has
// completed its fetch (analytics starts only then), so everything logged earlier goes out together in
// the frame it completes. The logger also turns the ad manager's steps into events and sends the daily
// login, the minutes spent in this launch and the third ad of a kind.
class FirebaseLogger : public VornExtension::Singleton<FirebaseLogger> {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "FirebaseLogger"; }

    bool showLog = true;
    // Minutes still to be reported in this launch, ascending.
    std::vector<int> engagementTimes{3, 5, 8, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 90, 120, 150};
    float timeOpen = 0;  // real time of the set-up
    int interShowCount = 0;
    int rewardShowCount = 0;

    // A remote-configuration manager exists and has completed its fetch in this launch.
    static bool IsRemoteFetched();
    // Replaces that check, for runs without the remote configuration; an empty one restores it.
    static void SetRemoteFetchCheck(std::function<bool()> isFetched);

    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const sdk::AnalyticsParameter& parameter);
    void LogEvent(const std::string& eventName, const std::vector<sdk::AnalyticsParameter>& parameters);
    // LogEvent(eventName) when the two counts are equal.
    void TryLog(const std::string& eventName, int count, int compareCount);
    // Runs `finish` once the remote configuration has completed its fetch.
    void WaitForFirebaseInit(std::function<void()> finish);
    void EditorLog(const std::string& content) const;

    // The ad manager's events, listened to from the set-up on.
    void OnCallShowRewardedVideoAds(const std::string& adType, const std::string& placement, bool hasAds);
    void OnShowAdsSucess(const std::string& adType, const std::string& placement);
    void OnClickAds(const std::string& adType, const std::string& placement);
    void OnApplovinAdsRevenuePaid(const sdk::AdInfo& adInfo);
    void OnInterShow();
    void OnRewardShow();

    void Start() override;
    void Update() override;

  protected:
    void SetUp() override;

  private:
    engine::Routine InitAnalytics();
    engine::Routine SendWhenReady(std::string debugLine, std::string eventName,
                                  std::vector<sdk::AnalyticsParameter> parameters, bool withParameters);
    engine::Routine FinishWhenReady(std::function<void()> finish);

    std::vector<engine::Subscription> adEvents_;
};

}  // namespace API::LogEvent
