#include "extension/Identificator.h"

#include <fmt/format.h>

#include <cstdint>
#include <random>

#include "engine/resources/TypeRegistry.h"

namespace VornExtension {

void Identificator::ResetID() {
    // Identifiers must differ across launches, so they come from the system's entropy, not the seeded
    // gameplay generator (which repeats with the seed by design).
    static std::random_device entropy;
    const auto draw = [] { return (uint64_t{entropy()} << 32) | uint64_t{entropy()}; };
    uint64_t high = draw();
    uint64_t low = draw();
    high = (high & ~uint64_t{0xF000}) | uint64_t{0x4000};          // version 4
    low = (low & ~(uint64_t{0xC} << 60)) | (uint64_t{0x8} << 60);  // RFC 4122 variant
    UniqueID = fmt::format("{:016x}{:016x}", high, low);
}

void Identificator::RegisterType() {
    engine::TypeRegistry::Struct<Identificator>("Identificator").Field("UniqueID", &Identificator::UniqueID);
}

}  // namespace VornExtension
