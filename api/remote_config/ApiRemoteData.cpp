/*
 * Ties the "use_rate" member to the manager chosen in the editor. Binding applies a saved value at
 * once, and a later fetch may overwrite it.
 */
#include "api/remote_config/ApiRemoteData.h"

#include "api/remote_config/RemoteConfigManager.h"
#include "engine/core/Log.h"
#include "engine/resources/TypeRegistry.h"

namespace API::RemoteConfig {

std::vector<RemoteMember> ApiRemoteData::RemoteMembers() {
    return {{"use_rate", &UseRate}};
}

void ApiRemoteData::SetUp() {
    if (auto* manager = remoteManager.Get()) {
        manager->Bind(*this);
        return;
    }
    engine::Log::Error(
        "[RemoteConfigs] ApiRemoteData: no remoteManager is set; \"use_rate\" keeps its built-in value. Set "
        "the field to the scene's RemoteConfigManager.");
}

// Unbinding must happen while this object still exists, because the manager keeps a plain pointer
// to it and would write through it after a fetch.
void ApiRemoteData::OnDestroy() {
    if (auto* manager = remoteManager.Get()) manager->Unbind(*this);
    Singleton::OnDestroy();
}

void ApiRemoteData::RegisterType() {
    engine::TypeRegistry::Component<ApiRemoteData>("ApiRemoteData")
        .Field("remoteManager", &ApiRemoteData::remoteManager)
        .Field("UseRate", &ApiRemoteData::UseRate);
}

}  // namespace API::RemoteConfig
