/*
 * Draws every number from one shared 64-bit Mersenne Twister, so each draw shifts what later
 * callers get.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/StaticReset.h"

namespace engine {

namespace {
std::mt19937_64& Generator() {
    static Static<std::mt19937_64> generator{0};
    return *generator;
}
}  // namespace

void Random::InitState(uint64_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int max) {
    // Equal or reversed bounds return without drawing, so the sequence does not advance.
    if (max <= min) return min;
    // The distribution includes both ends, so max - 1 keeps max out: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<long long> dist(min, static_cast<long long>(max) - 1);
    return static_cast<int>(dist(Generator()));
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // 24 random bits give every float step of [0, 1] including both ends.
    const double unit = static_cast<double>(Generator()() >> 40) / static_cast<double>((1u << 24) - 1);
    return static_cast<float>(min + (max - min) * unit);
}

float Random::Value() {
    return Range(0.f, 1.f);
}

uint64_t Random::Bits() {
    return Generator()();
}

}  // namespace engine
