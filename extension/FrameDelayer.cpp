/*
 * Counts refused calls up to the authored limit, then lets one through and starts the next round.
 */
#include "extension/FrameDelayer.h"

#include "engine/resources/TypeRegistry.h"

namespace VornExtension {

bool FrameDelayer::Check() {
    // With delayNumber 2 the results run false, false, true, and then repeat.
    if (count < delayNumber) {
        ++count;
        return false;
    }
    count = 0;
    return true;
}

void FrameDelayer::RegisterType() {
    engine::TypeRegistry::Struct<FrameDelayer>("FrameDelayer")
        .Field("delayNumber", &FrameDelayer::delayNumber);
}

}  // namespace VornExtension
