/*
 * Turns a name into an int with the 32-bit FNV-1a hash.
 */
#include "engine/anim/internal/AnimatorHash.h"

#include <cstdint>

namespace engine {

int AnimatorStringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The cast keeps bytes above 127 from sign-extending, which would change the hash where
        // char is signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace engine
