/*
 * Maps each ad format to a fixed label, which AdNetwork copies into AdInfo::adFormat; a value
 * outside the enum gives "UNKNOWN".
 */
#include "sdk/ads/AdFormat.h"

namespace sdk {

const char* AdFormatLabel(AdFormat format) {
    switch (format) {
        case AdFormat::AppOpen:
            return "APPOPEN";
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::Banner:
            return "BANNER";
    }
    return "UNKNOWN";
}

}  // namespace sdk
