#pragma once
#include <string>

#include "sdk/ads/AdErrorCode.h"

namespace sdk {

struct AdError {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
    std::string details;  // what the network tried (its waterfall), for load failures
};

}  // namespace sdk
