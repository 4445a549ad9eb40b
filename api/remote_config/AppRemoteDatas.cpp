#include "api/remote_config/AppRemoteDatas.h"

#include "api/remote_config/RemoteConfigManager.h"

namespace API::RemoteConfig {

std::vector<RemoteMember> AppRemoteDatas::RemoteMembers() {
    return {{"use_rate_new", &UseRate},
            {"level_show_rate", &LevelShowRate},
            {"time_delay_show_fly_vehicle", &TimeDelayShowFlyVehicle},
            {"time_delay_show_fly_vehicle_increase", &TimeDelayShowFlyVehicleIncrease}};
}

void AppRemoteDatas::SetUp() {
    if (auto* manager = RemoteConfigManager::Ins()) manager->Bind(*this);
}

void AppRemoteDatas::OnDestroy() {
    if (auto* manager = RemoteConfigManager::Ins()) manager->Unbind(*this);
    Singleton::OnDestroy();
}

}  // namespace API::RemoteConfig
