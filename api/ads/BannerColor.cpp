/*
 * Gives content the two names by which a banner's background can be chosen.
 */
#include "api/ads/BannerColor.h"

#include "engine/resources/TypeRegistry.h"

namespace API::Ads {

void RegisterBannerColor() {
    engine::TypeRegistry::Enum<BannerColor>(
        "BannerColor", {{"Black", BannerColor::Black}, {"NoColor", BannerColor::NoColor}});
}

}  // namespace API::Ads
