#pragma once
#include <string>
#include <variant>

namespace API::RemoteConfig {

// A value of one of the types a remote member may have.
using RemoteValue = std::variant<bool, int, float, std::string>;

// One member of a bound object that receives the remote value of `key`.
struct RemoteMember {
    std::string key;
    std::variant<bool*, int*, float*, std::string*> target;

    RemoteValue Read() const;
    void Write(const RemoteValue& value) const;
};

}  // namespace API::RemoteConfig
