/*
 * Reads a key from the remote-configuration service and narrows the service's wide numbers to the
 * game's types, giving no value instead of a distorted one.
 */
#include "api/remote_config/RemoteConfigHelper.h"

#include <limits>

#include "sdk/remote_config/RemoteConfigService.h"

namespace API::RemoteConfig {

std::optional<float> RemoteConfigHelper::GetFloat(const std::string& key) {
    const auto value = sdk::RemoteConfigService::GetValue(key).DoubleValue();
    // Checked before the cast, because converting a double outside the float range is undefined.
    if (!value || *value < -std::numeric_limits<float>::max() || *value > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<int> RemoteConfigHelper::GetInt(const std::string& key) {
    const auto value = sdk::RemoteConfigService::GetValue(key).LongValue();
    // 3000000000 fits a long but exceeds 2147483647, so it yields no value instead of wrapping to
    // a negative int.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

std::string RemoteConfigHelper::GetString(const std::string& key) {
    return sdk::RemoteConfigService::GetValue(key).StringValue();
}

std::optional<bool> RemoteConfigHelper::GetBool(const std::string& key) {
    return sdk::RemoteConfigService::GetValue(key).BoolValue();
}

}  // namespace API::RemoteConfig
