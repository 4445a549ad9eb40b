#include "api/remote_config/AppRemoteDatas.h"

#include "api/remote_config/RemoteConfigManager.h"
#include "engine/resources/TypeRegistry.h"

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

void AppRemoteDatas::RegisterType() {
    engine::TypeRegistry::Component<AppRemoteDatas>("AppRemoteDatas")
        .Field("UseRate", &AppRemoteDatas::UseRate)
        .Field("LevelShowRate", &AppRemoteDatas::LevelShowRate)
        .Field("TimeDelayShowFlyVehicle", &AppRemoteDatas::TimeDelayShowFlyVehicle)
        .Field("TimeDelayShowFlyVehicleIncrease", &AppRemoteDatas::TimeDelayShowFlyVehicleIncrease);
}

}  // namespace API::RemoteConfig
