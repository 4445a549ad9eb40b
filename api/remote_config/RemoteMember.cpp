#include "api/remote_config/RemoteMember.h"

#include <type_traits>

#include "engine/core/Assert.h"

namespace API::RemoteConfig {

RemoteValue RemoteMember::Read() const {
    return std::visit([](auto* member) { return RemoteValue(*member); }, target);
}

void RemoteMember::Write(const RemoteValue& value) const {
    std::visit(
        [&value](auto* member) {
            using T = std::remove_pointer_t<decltype(member)>;
            ENGINE_ASSERT(std::holds_alternative<T>(value),
                          "a remote member is written a value of another type");
            *member = std::get<T>(value);
        },
        target);
}

}  // namespace API::RemoteConfig
