#pragma once
#include <vector>

#include "api/remote_config/RemoteMember.h"

namespace API::RemoteConfig {

// An object whose members take remote values: it lists each member with its remote key.
class IRemoteBindable {
  public:
    virtual ~IRemoteBindable() = default;
    virtual std::vector<RemoteMember> RemoteMembers() = 0;
};

}  // namespace API::RemoteConfig
