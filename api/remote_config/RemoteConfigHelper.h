#pragma once
#include <optional>
#include <string>

namespace API::RemoteConfig {

// The service's current (activated or default) value of a key in the game's types; empty when the value
// does not read as that type.
class RemoteConfigHelper {
  public:
    // Empty also when the number is beyond the range of a float.
    static std::optional<float> GetFloat(const std::string& key);
    // Empty also when the whole number does not fit in 32 bits.
    static std::optional<int> GetInt(const std::string& key);
    static std::string GetString(const std::string& key);
    static std::optional<bool> GetBool(const std::string& key);
};

}  // namespace API::RemoteConfig
