/*
 * Gathers the content-type registration of the service layer behind one call. The banner enums and
 * the ad setting structs come before AdManager, whose fields are made of them.
 */
#include "api/ApiTypes.h"

#include "api/ads/AdManager.h"
#include "api/ads/AdManagerConfig.h"
#include "api/ads/AdsRemoteSetting.h"
#include "api/ads/ApplovinConfigs.h"
#include "api/ads/BannerColor.h"
#include "api/log_event/AdjustLogger.h"
#include "api/log_event/FirebaseLogger.h"
#include "api/remote_config/ApiRemoteData.h"
#include "api/remote_config/AppRemoteDatas.h"
#include "api/remote_config/RemoteConfigManager.h"

namespace API {

void RegisterApiTypes() {
    Ads::RegisterBannerColor();
    Ads::RegisterBannerPosition();
    // Holds a banner position and a banner colour, so both enums are registered first;
    // AdManagerConfig in turn holds an ApplovinConfigs.
    Ads::ApplovinConfigs::RegisterType();
    Ads::AdManagerConfig::RegisterType();
    Ads::AdsRemoteSetting::RegisterType();
    Ads::AdManager::RegisterType();
    RemoteConfig::RemoteConfigManager::RegisterType();
    RemoteConfig::AppRemoteDatas::RegisterType();
    RemoteConfig::ApiRemoteData::RegisterType();
    LogEvent::FirebaseLogger::RegisterType();
    LogEvent::AdjustLogger::RegisterType();
}

}  // namespace API
