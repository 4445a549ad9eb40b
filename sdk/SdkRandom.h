#pragma once
#include <cstdint>

namespace sdk {

// A small generator of the SDK stand-ins' own, seeded from the run's seed: their draws (ad fill, load
// latency) repeat from run to run without taking numbers from the game's generator.
class SdkRandom {
  public:
    SdkRandom() = default;
    explicit SdkRandom(std::uint64_t seed);
    // Mixes `salt` in, so each SDK draws its own sequence from the same run seed.
    void Seed(std::uint64_t seed, std::uint64_t salt = 0);
    std::uint64_t Bits();
    // Uniform in [0, 1).
    double Value();

  private:
    std::uint64_t state_ = 0;
};

}  // namespace sdk
