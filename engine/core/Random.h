#pragma once
#include <cstdint>

namespace engine {

// The engine's global random generator. Seeded from --seed, so every run with the same seed and
// inputs draws the same numbers. Reset to seed 0 when the engine shuts down.
class Random {
  public:
    static void InitState(uint64_t seed);
    // Uniform integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    // Uniform float in [min, max].
    static float Range(float min, float max);
    // Uniform float in [0, 1].
    static float Value();
    // 64 raw random bits (identifiers).
    static uint64_t Bits();
};

}  // namespace engine
