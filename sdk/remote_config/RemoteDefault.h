#pragma once
#include <string>
#include <variant>

namespace sdk {

// A default value handed to the remote-configuration service.
using RemoteDefault = std::variant<bool, long long, double, std::string>;

}  // namespace sdk
