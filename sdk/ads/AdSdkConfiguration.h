#pragma once
#include <string>

namespace sdk {

// What the SDK reports once initialised.
struct AdSdkConfiguration {
    bool isSuccessfullyInitialized = false;
    std::string countryCode;  // two capital letters
};

}  // namespace sdk
