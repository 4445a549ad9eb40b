#include "api/remote_config/RemoteMember.h"

#include <cassert>
#include <type_traits>

namespace API::RemoteConfig {

RemoteValue RemoteMember::Read() const {
    return std::visit([](auto* member) { return RemoteValue(*member); }, target);
}

void RemoteMember::Write(const RemoteValue& value) const {
    std::visit(
        [&value](auto* member) {
            using T = std::remove_pointer_t<decltype(member)>;
            assert(std::holds_alternative<T>(value) && "a remote member receives a value of its own type");
            *member = std::get<T>(value);
        },
        target);
}

}  // namespace API::RemoteConfig
