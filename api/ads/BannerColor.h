#pragma once

namespace API::Ads {

// The banner's background.
enum class BannerColor { Black = 0, NoColor = 1 };

void RegisterBannerColor();

}  // namespace API::Ads
