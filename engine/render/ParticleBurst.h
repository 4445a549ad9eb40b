#pragma once

namespace engine {

// A number of particles emitted at once, `time` seconds into each emission cycle.
struct ParticleBurst {
    static void RegisterType();

    float time = 0.f;
    int count = 10;
};

}  // namespace engine
