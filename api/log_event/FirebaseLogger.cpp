/*
 * Queues analytics events as routines that wait for the remote configuration and then hand the
 * event to the analytics service. The LogEvent overloads all end in SendWhenReady, which polls
 * IsRemoteFetched, cleans the name and sends it. SetUp starts the service's own initialisation,
 * subscribes to the ad manager's static events and notes the start time that Update measures
 * against. The ad handlers only build names and parameters and call LogEvent, so they may run
 * before the fetch is complete.
 */
#include "api/log_event/FirebaseLogger.h"

#include <fmt/format.h>

#include <utility>

#include "api/ads/AdManager.h"
#include "api/log_event/FirebaseAnaliticsExtension.h"
#include "api/remote_config/RemoteConfigManager.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/GameExtensions.h"
#include "extension/PlayerDatas.h"
#include "extension/VornLogger.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/analytics/AnalyticsService.h"

namespace API::LogEvent {

namespace {

// 30 * 60 = 1800 seconds, half an hour.
constexpr double kVisitTimeoutSeconds = 30 * 60;

// A function-local static is built on first use, so the check can be set or read without depending
// on the initialisation order of other files.
engine::Static<std::function<bool()>>& FetchCheck() {
    static engine::Static<std::function<bool()>> check;
    return check;
}

}  // namespace

void FirebaseLogger::SetRemoteFetchCheck(std::function<bool()> isFetched) {
    FetchCheck() = std::move(isFetched);
}

bool FirebaseLogger::IsRemoteFetched() {
    // A replacement check decides alone when one is set; the manager is not asked then. Without
    // one, a missing manager counts as not fetched, so waiting routines keep waiting.
    const std::function<bool()>& check = *FetchCheck();
    if (check) return check();
    const RemoteConfig::RemoteConfigManager* remote = RemoteConfig::RemoteConfigManager::Ins();
    return remote && remote->IsFetchedDatas();
}

void FirebaseLogger::SetUp() {
    StartRoutine(InitAnalytics());
    using Ads::AdManager;
    adEvents_.push_back(AdManager::OnCallShowAds.Add(this, &FirebaseLogger::OnCallShowRewardedVideoAds));
    adEvents_.push_back(AdManager::OnShowAdsSucess.Add(this, &FirebaseLogger::OnShowAdsSucess));
    adEvents_.push_back(AdManager::OnClickAds.Add(this, &FirebaseLogger::OnClickAds));
    adEvents_.push_back(
        AdManager::OnApplovinAdsRevenuePaid.Add(this, &FirebaseLogger::OnApplovinAdsRevenuePaid));
    adEvents_.push_back(AdManager::OnInterShowed.Add(this, &FirebaseLogger::OnInterShow));
    adEvents_.push_back(AdManager::OnVideoShowed.Add(this, &FirebaseLogger::OnRewardShow));
    // Zero point for the engagement minutes; time before the set-up is not counted.
    timeOpen = engine::Time::RealTime();
}

void FirebaseLogger::Start() {
    if (VornExtension::GameExtensions::IsFirstSessionInDay())
        LogEvent("player_login", sdk::AnalyticsParameter(
                                     "day_login", std::to_string(VornExtension::PlayerDatas::DayLogin())));
}

// Looks only at the front of the list, which is why the minutes must be ascending: a smaller
// number behind a larger one would be reported late. With the initial list, 3 is sent once more
// than 180 seconds have passed, then 5 after 300. At most one entry is sent per call, so after a
// long pause the overdue ones follow one update at a time.
void FirebaseLogger::Update() {
    if (engagementTimes.empty()) return;
    const int minute = engagementTimes.front();
    if (engine::Time::RealTime() - timeOpen <= minute * 60.0) return;
    // Removed before sending, so each entry is reported once.
    engagementTimes.erase(engagementTimes.begin());
    LogEvent("engagement_each_session", sdk::AnalyticsParameter("minute", std::to_string(minute)));
}

// Collection is switched on and the session settings are made before "login" is sent, so that
// event already falls under them.
engine::Routine FirebaseLogger::InitAnalytics() {
    co_await engine::WaitUntil{IsRemoteFetched};
    sdk::AnalyticsService::SetAnalyticsCollectionEnabled(true);
    sdk::AnalyticsService::SetUserProperty("sign_up_method", "Google");
    sdk::AnalyticsService::SetSessionTimeoutDuration(kVisitTimeoutSeconds);
    sdk::AnalyticsService::LogEvent("login");
}

void FirebaseLogger::LogEvent(const std::string& eventName) {
    StartRoutine(SendWhenReady("Log firebase event: " + eventName, eventName, {}, false));
}

void FirebaseLogger::LogEvent(const std::string& eventName, const sdk::AnalyticsParameter& parameter) {
    // The braces wrap the single parameter in a list, so both parameter overloads share one path.
    StartRoutine(SendWhenReady("Log firebase event with param: " + eventName, eventName, {parameter}, true));
}

void FirebaseLogger::LogEvent(const std::string& eventName,
                              const std::vector<sdk::AnalyticsParameter>& parameters) {
    StartRoutine(SendWhenReady("Log firebase event with params: " + eventName, eventName, parameters, true));
}

// Takes its arguments by value because the routine outlives the call: references to the caller's
// strings could dangle by the time the wait ends.
engine::Routine FirebaseLogger::SendWhenReady(std::string debugLine, std::string eventName,
                                              std::vector<sdk::AnalyticsParameter> parameters,
                                              bool withParameters) {
    co_await engine::WaitUntil{IsRemoteFetched};
    EditorLog(debugLine);
    const std::string name = FirebaseAnaliticsExtension::ToFireBaseEvent(eventName);
    // The flag, not the length of the list, picks the service call, so an empty list given by a
    // caller still goes out through the overload with parameters.
    if (withParameters)
        sdk::AnalyticsService::LogEvent(name, parameters);
    else
        sdk::AnalyticsService::LogEvent(name);
}

// Equality, not "at least": a count that jumps past compareCount logs nothing.
void FirebaseLogger::TryLog(const std::string& eventName, int count, int compareCount) {
    if (count == compareCount) LogEvent(eventName);
}

void FirebaseLogger::WaitForFirebaseInit(std::function<void()> finish) {
    StartRoutine(FinishWhenReady(std::move(finish)));
}

// The callback is moved into the routine and kept there until the wait ends; an empty one is
// accepted and skipped.
engine::Routine FirebaseLogger::FinishWhenReady(std::function<void()> finish) {
    co_await engine::WaitUntil{IsRemoteFetched};
    if (finish) finish();
}

void FirebaseLogger::EditorLog(const std::string& content) const {
    if (showLog)
        VornExtension::VornLogger::Log("[FirebaseLogger] " + content, VornExtension::VornLogger::Green);
}

void FirebaseLogger::OnCallShowRewardedVideoAds(const std::string& adType, const std::string& placement,
                                                bool hasAds) {
    EditorLog(fmt::format("Call show {0}_ads at: {1} (Has ads: {2})", adType, placement,
                          hasAds ? "True" : "False"));
    // The ad type may have capitals, since the name is cleaned before sending: "Inter" gives
    // "show_Inter_ads", sent as "show_inter_ads".
    LogEvent("show_" + adType + "_ads",
             std::vector<sdk::AnalyticsParameter>{{"has_ads", hasAds ? "True" : "False"},
                                                  {"placement", placement}});
}

void FirebaseLogger::OnShowAdsSucess(const std::string& adType, const std::string& placement) {
    EditorLog("Show " + adType + "_ads sucess at: " + placement);
    LogEvent("show_" + adType + "_ads_success", sdk::AnalyticsParameter("placement", placement));
}

void FirebaseLogger::OnClickAds(const std::string& adType, const std::string& placement) {
    EditorLog("Click " + adType + "_ads at: " + placement);
    LogEvent("click_" + adType + "_ads", sdk::AnalyticsParameter("placement", placement));
}

void FirebaseLogger::OnApplovinAdsRevenuePaid(const sdk::AdInfo& adInfo) {
    // The revenue is passed as the ad SDK gave it, labelled "USD". The country is read from the ad
    // network when the impression is paid, not when the event is finally sent.
    LogEvent("ad_impression", std::vector<sdk::AnalyticsParameter>{
                                  {"ad_platform", "Applovin"},
                                  {"ad_source", adInfo.networkName},
                                  {"ad_unit_name", adInfo.adUnitIdentifier},
                                  {"currency", "USD"},
                                  {"value", adInfo.revenue},
                                  {"placement", adInfo.placement},
                                  {"country_code", sdk::AdNetwork::Configuration().countryCode},
                                  {"ad_format", adInfo.adFormat},
                              });
}

void FirebaseLogger::OnInterShow() {
    // The comparison sees the count before the increment: the calls compare 0, 1 and 2, so the
    // third one logs and later ones do not.
    if (interShowCount++ == 2) LogEvent("impdau_inter_passed");
}

void FirebaseLogger::OnRewardShow() {
    // Counted separately from the interstitials, so two of each kind log nothing.
    if (rewardShowCount++ == 2) LogEvent("impdau_reward_passed");
}

void FirebaseLogger::RegisterType() {
    engine::TypeRegistry::Component<FirebaseLogger>("FirebaseLogger")
        .Field("showLog", &FirebaseLogger::showLog)
        .Field("engagementTimes", &FirebaseLogger::engagementTimes);
}

}  // namespace API::LogEvent
