/*
 * Connects two static events of the ad manager to the attribution service. Start subscribes to
 * both; the initialisation event then starts the service with the configured token and
 * environment, and each paid impression is passed on as a revenue record.
 */
#include "api/log_event/AdjustLogger.h"

#include "api/ads/AdManager.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/VornLogger.h"
#include "sdk/SdkServices.h"
#include "sdk/attribution/AttributionService.h"

namespace API::LogEvent {

void AdjustLogger::Start() {
    revenuePaid_ =
        Ads::AdManager::OnApplovinAdsRevenuePaid.Add(this, &AdjustLogger::OnApplovinAdsRevenuePaid);
    adsInitialized_ = Ads::AdManager::OnInitilized.Add(this, &AdjustLogger::OnAdInitialized);
}

void AdjustLogger::OnAdInitialized() {
    const sdk::AttributionSettings& settings = sdk::SdkServices::Settings().attribution;
    VornExtension::VornLogger::Log("[AdjustLogger] Attribution starts (" + settings.environment + ")",
                                   VornExtension::VornLogger::Green);
    sdk::AttributionService::Start(settings.appToken, settings.environment);
}

void AdjustLogger::OnApplovinAdsRevenuePaid(const sdk::AdInfo& adInfo) {
    // The source name and the currency are fixed text, and the revenue goes out exactly as the ad
    // SDK reported it, without conversion.
    sdk::AttributionService::TrackAdRevenue({"applovin_max_sdk", adInfo.revenue, "USD", adInfo.networkName,
                                             adInfo.adUnitIdentifier, adInfo.placement});
}

void AdjustLogger::RegisterType() {
    engine::TypeRegistry::Component<AdjustLogger>("AdjustLogger");
}

}  // namespace API::LogEvent
