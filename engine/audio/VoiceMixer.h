#pragma once
#include <span>

#include "engine/audio/MixVoice.h"

namespace engine {

// Sums voices into an interleaved stereo buffer at the clip mix rate. Used by the device's thread; no
// allocation, no locks.
class VoiceMixer {
  public:
    // Overwrites `out` (left, right, left, ...) with the sum of `voices`, each scaled by its gain,
    // clamped to [-1, 1]; advances every voice's cursor by the frames written (wrapping loops, marking
    // the others ended at their end).
    static void Mix(std::span<MixVoice> voices, std::span<float> out);
};

}  // namespace engine
