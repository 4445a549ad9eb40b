#pragma once
#include <string>

namespace sdk {

// One ad impression's revenue, as the attribution SDK tracks it.
struct AdRevenueRecord {
    std::string source;    // the mediation that reports it, e.g. "applovin_max_sdk"
    double revenue = 0.0;  // in `currency`
    std::string currency = "USD";
    std::string network;  // the ad network that served the ad
    std::string unit;     // the ad-unit identifier
    std::string placement;
};

}  // namespace sdk
