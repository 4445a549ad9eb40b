#pragma once
#include <string>

namespace sdk {

// One ad as the SDK reports it in its callbacks; for a paid impression, its impression record.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;  // AdFormatLabel
    std::string networkName = "house";
    std::string placement;  // given when the ad was shown; empty before
    double revenue = 0.0;   // US dollars of the impression
};

}  // namespace sdk
