/*
 * Declares a component with a single remote value, which it offers to its manager as a list of
 * keys and members.
 */
#pragma once
#include <vector>

#include "api/remote_config/IRemoteBindable.h"
#include "engine/core/Ref.h"
#include "extension/Singleton.h"

namespace API::RemoteConfig {

class RemoteConfigManager;

// The services' own remote values.
class ApiRemoteData : public VornExtension::Singleton<ApiRemoteData>, public IRemoteBindable {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "ApiRemoteData"; }

    engine::Ref<RemoteConfigManager> remoteManager;  // set in the editor
    bool UseRate = false;                            // "use_rate"

    // The entries point into this object, so they must not be used after it is destroyed.
    std::vector<RemoteMember> RemoteMembers() override;
    void OnDestroy() override;

  protected:
    void SetUp() override;
};

}  // namespace API::RemoteConfig
