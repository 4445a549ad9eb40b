/*
 * Exposes the remote key and the nested ad unit settings to the type registry under their member
 * names.
 */
#include "api/ads/AdManagerConfig.h"

#include "engine/resources/TypeRegistry.h"

namespace API::Ads {

void AdManagerConfig::RegisterType() {
    engine::TypeRegistry::Struct<AdManagerConfig>("AdManagerConfig")
        .Field("RemoteConfigKey", &AdManagerConfig::RemoteConfigKey)
        .Field("Applovin", &AdManagerConfig::Applovin);
}

}  // namespace API::Ads
