/*
 * Moves values between a bound object's field and a RemoteValue by visiting the typed pointer, so
 * the type of the pointer given at construction decides what is read, written or accepted. Accepts
 * is the check to make before Write, which tests the type but not the range.
 */
#include "api/remote_config/RemoteMember.h"

#include <type_traits>
#include <utility>

#include "engine/core/Assert.h"

namespace API::RemoteConfig {

RemoteMember::RemoteMember(std::string key, bool* member) : key(std::move(key)), target(member) {}

RemoteMember::RemoteMember(std::string key, std::string* member) : key(std::move(key)), target(member) {}

RemoteMember::RemoteMember(std::string key, int* member, int min, int max)
    : key(std::move(key)), target(member), min(min), max(max) {}

RemoteMember::RemoteMember(std::string key, float* member, float min, float max)
    : key(std::move(key)), target(member), min(min), max(max) {}

RemoteValue RemoteMember::Read() const {
    return std::visit([](auto* member) { return RemoteValue(*member); }, target);
}

void RemoteMember::Write(const RemoteValue& value) const {
    std::visit(
        [&value](auto* member) {
            using T = std::remove_pointer_t<decltype(member)>;
            // Nothing is converted here: a float member needs the float alternative, and an int
            // holding the same number does not count.
            ENGINE_ASSERT(std::holds_alternative<T>(value),
                          "a remote member is written a value of another type");
            *member = std::get<T>(value);
        },
        target);
}

bool RemoteMember::Accepts(const RemoteValue& value) const {
    return std::visit(
        [this, &value](auto* member) {
            using T = std::remove_pointer_t<decltype(member)>;
            const T* typed = std::get_if<T>(&value);
            // The bounds are compared only for numbers, as a string has no comparison with a
            // double and would not compile. With bounds 1 and 5, an int 5 passes and 6 is refused.
            if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>)
                return typed != nullptr && *typed >= min && *typed <= max;
            else
                return typed != nullptr;
        },
        target);
}

}  // namespace API::RemoteConfig
