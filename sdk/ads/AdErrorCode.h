#pragma once

namespace sdk {

// Why an ad did not load or show; the numbers are the network's own.
enum class AdErrorCode {
    Unspecified = -1,
    NoFill = 204,
    NetworkError = -1000,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
    InvalidAdUnit = -5603,
    NotInitialized = -5601,
};

// "NoFill", "NetworkError", ...
const char* AdErrorCodeName(AdErrorCode code);

}  // namespace sdk
