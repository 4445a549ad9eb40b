#pragma once
#include <vector>

#include "api/remote_config/IRemoteBindable.h"
#include "extension/Singleton.h"

namespace API::RemoteConfig {

// The game's tuning values that the publisher may change remotely: the rating prompt and the timing of
// the flying-vehicle offer.
class AppRemoteDatas : public VornExtension::Singleton<AppRemoteDatas>, public IRemoteBindable {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "AppRemoteDatas"; }

    bool UseRate = true;                           // "use_rate_new"
    int LevelShowRate = 2;                         // "level_show_rate"
    float TimeDelayShowFlyVehicle = 30.f;          // "time_delay_show_fly_vehicle"
    float TimeDelayShowFlyVehicleIncrease = 30.f;  // "time_delay_show_fly_vehicle_increase"

    std::vector<RemoteMember> RemoteMembers() override;
    void OnDestroy() override;

  protected:
    // Binds itself to the scene's remote-configuration manager, when there is one.
    void SetUp() override;
};

}  // namespace API::RemoteConfig
