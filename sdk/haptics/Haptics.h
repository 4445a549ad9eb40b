#pragma once
#include <vector>

#include "sdk/haptics/HapticType.h"

namespace sdk {

// Haptic pulses. Windowed runs play each pattern as a rumble of SDL's first haptic device, when there is
// one; headless runs (and machines without a device) play nothing. Every pulse asked for is recorded,
// so tests and state reports can tell what the player would have felt. Main thread only; closed when the
// engine shuts down.
class Haptics {
  public:
    // `useDevice`: open SDL's haptic device (windowed runs).
    static void Configure(bool useDevice);
    static void Play(HapticType type);
    // A device is open and rumbles.
    static bool HasDevice();
    // Every pulse of this run, in order.
    static const std::vector<HapticType>& Played();
};

}  // namespace sdk
