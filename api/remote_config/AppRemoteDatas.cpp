#include "api/remote_config/AppRemoteDatas.h"

#include "api/remote_config/RemoteConfigManager.h"
#include "engine/resources/TypeRegistry.h"

namespace API::RemoteConfig {

std::vector<RemoteMember> AppRemoteDatas::RemoteMembers() {
    // The rating prompt waits for 0 to 1000 stage clears. An offer delay under a second would offer the
    // vehicle every frame, one over an hour never in a session.
    return {{"use_rate_new", &UseRate},
            {"level_show_rate", &LevelShowRate, 0, 1000},
            {"time_delay_show_fly_vehicle", &TimeDelayShowFlyVehicle, 1.f, 3600.f},
            {"time_delay_show_fly_vehicle_increase", &TimeDelayShowFlyVehicleIncrease, 0.f, 3600.f}};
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
