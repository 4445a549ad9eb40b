/*
 * Connects the game's Services to the ad, analytics and remote-configuration managers through
 * lambdas. Each lambda asks for its manager through Ins() when it is called and keeps no pointer,
 * so the routing can be set up before the first scene has made the managers. Where a manager is
 * absent, the lambda falls back to a default or reports it missing, and completion callbacks are
 * still called.
 */
#include "app/ServiceRouting.h"

#include "api/ads/AdManager.h"
#include "api/log_event/FirebaseLogger.h"
#include "api/remote_config/AppRemoteDatas.h"
#include "api/remote_config/RemoteConfigManager.h"
#include "game/flow/Services.h"

void RouteGameServices() {
    Services::SetEventSink([](const std::string& name, const std::vector<EventParameter>& parameters) {
        auto* logger = API::LogEvent::FirebaseLogger::Ins();
        if (!logger) {
            Services::ReportMissing("FirebaseLogger");
            return;
        }
        // The game's parameters are rebuilt as the SDK's type, in the same order, so the game side
        // needs no SDK type.
        std::vector<sdk::AnalyticsParameter> sent;
        sent.reserve(parameters.size());
        for (const EventParameter& parameter : parameters)
            sent.emplace_back(parameter.name, parameter.value);
        // The logger is called in a different form for no parameter, for one and for a list, so
        // the count picks the call.
        if (sent.empty()) {
            logger->LogEvent(name);
        } else if (sent.size() == 1) {
            logger->LogEvent(name, sent.front());
        } else {
            logger->LogEvent(name, sent);
        }
    });
    Services::SetCheatingSource([] {
        // Without an ad manager the answer is false.
        const auto* ads = API::Ads::AdManager::Ins();
        return ads && ads->IsCheating;
    });
    Services::SetShowFullHandler([](const std::string& location, std::function<void()> finish) {
        // `finish` is moved from only inside this branch, which returns, so it is still intact for
        // the fallback below.
        if (auto* ads = API::Ads::AdManager::Ins()) {
            ads->ShowFull(location, std::move(finish));
            return;
        }
        Services::ReportMissing("AdManager");
        // Whoever waits for the ad to end is released even though none was shown.
        if (finish) finish();
    });
    Services::SetShowRewardedHandler([](const std::string& location, std::function<void(bool)> finished) {
        if (auto* ads = API::Ads::AdManager::Ins()) {
            ads->ShowRewardedVideo(location, std::move(finished));
            return;
        }
        Services::ReportMissing("AdManager");
        // Passing false tells the caller that the video was not completed, so a missing manager
        // does not count as a watched one.
        if (finished) finished(false);
    });
    // Read at every use, so an offer made after the remote fetch waits the fetched delays.
    Services::SetFlyVehicleDelaysSource([] {
        // Starts from the struct's own defaults, which stay in force when there is no
        // AppRemoteDatas.
        FlyVehicleDelays delays;
        if (const auto* remote = API::RemoteConfig::AppRemoteDatas::Ins()) {
            delays.TimeDelayShowFlyVehicle = remote->TimeDelayShowFlyVehicle;
            delays.TimeDelayShowFlyVehicleIncrease = remote->TimeDelayShowFlyVehicleIncrease;
        }
        return delays;
    });
    Services::SetRatePromptRulesSource([] {
        // Both rules come from the same source in one call, so a remote value is never paired with
        // a default.
        RatePromptRules rules;
        if (const auto* remote = API::RemoteConfig::AppRemoteDatas::Ins()) {
            rules.UseRate = remote->UseRate;
            rules.LevelShowRate = remote->LevelShowRate;
        }
        return rules;
    });
    // The launch screen's waits: the start-up app-open phase (over at once without an ad manager) and the
    // remote fetch (never done without a remote-configuration manager).
    Services::SetLoadingSource({
        .isAppOpenPhaseOver =
            [] { return !API::Ads::AdManager::Ins() || API::Ads::AdManager::Ins()->IsAOAShowed(); },
        .isRemoteFetched =
            [] {
                auto* remote = API::RemoteConfig::RemoteConfigManager::Ins();
                return remote && remote->IsFetchedDatas();
            },
        .appOpenAllowance =
            [] {
                auto* ads = API::Ads::AdManager::Ins();
                // Without an ad manager the app-open phase above already counts as over, so the 10
                // is only a stand-by value.
                return ads ? ads->RemoteSettings.MaxTimeLoadAOAInStart : 10.f;
            },
        .showBanner =
            [] {
                if (auto* ads = API::Ads::AdManager::Ins()) {
                    ads->ShowBanner();
                    return;
                }
                Services::ReportMissing("AdManager");
            },
    });
}
