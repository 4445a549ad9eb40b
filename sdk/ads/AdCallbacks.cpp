/*
 * Drops the listeners of all eight ad events together; an event added to AdCallbacks needs its own
 * line here.
 */
#include "sdk/ads/AdCallbacks.h"

namespace sdk {

void AdCallbacks::Clear() {
    onAdLoaded.Clear();
    onAdLoadFailed.Clear();
    onAdDisplayed.Clear();
    onAdDisplayFailed.Clear();
    onAdClicked.Clear();
    onAdHidden.Clear();
    onAdRevenuePaid.Clear();
    onAdReceivedReward.Clear();
}

}  // namespace sdk
