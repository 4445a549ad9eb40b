#include "sdk/SdkRandom.h"

namespace sdk {

SdkRandom::SdkRandom(std::uint64_t seed) {
    Seed(seed);
}

void SdkRandom::Seed(std::uint64_t seed, std::uint64_t salt) {
    state_ = seed ^ (salt * 0x9E3779B97F4A7C15ull);
}

// SplitMix64: tiny, and the same numbers on every platform and standard library.
std::uint64_t SdkRandom::Bits() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double SdkRandom::Value() {
    return static_cast<double>(Bits() >> 11) * 0x1.0p-53;
}

}  // namespace sdk
