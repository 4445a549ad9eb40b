/*
 * Turns an ad error code into fixed text that callers need not free.
 */
#include "sdk/ads/AdErrorCode.h"

namespace sdk {

const char* AdErrorCodeName(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::Unspecified:
            return "Unspecified";
        case AdErrorCode::NoFill:
            return "NoFill";
        case AdErrorCode::NetworkError:
            return "NetworkError";
        case AdErrorCode::FullscreenAdAlreadyShowing:
            return "FullscreenAdAlreadyShowing";
        case AdErrorCode::FullscreenAdNotReady:
            return "FullscreenAdNotReady";
        case AdErrorCode::InvalidAdUnit:
            return "InvalidAdUnit";
        case AdErrorCode::NotInitialized:
            return "NotInitialized";
    }
    // Reached when the value matches no enumerator, as with a raw network number cast to
    // AdErrorCode: 500 would come out as "Unspecified".
    return "Unspecified";
}

}  // namespace sdk
