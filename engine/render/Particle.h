#pragma once
#include "engine/core/Math.h"

namespace engine {

// One live particle, in its system's simulation space.
struct Particle {
    Vector3 position{0.f};
    Vector3 velocity{0.f};  // units per second
    float age = 0.f;        // seconds
    float lifetime = 1.f;   // seconds
    float size = 1.f;       // world units
};

}  // namespace engine
