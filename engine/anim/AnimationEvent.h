#pragma once
#include <string>

namespace engine {

// A named moment in a state's clip ("Action", "climb", "Hit"), placed either in seconds of the clip or as
// a fraction of its length: give exactly one of the two. The animator passes it to the receivers of its
// object once per pass of the playhead, a frame that jumps over it included.
struct AnimationEvent {
    static void RegisterType();

    std::string name;
    float time = -1.f;            // seconds from the clip's start, up to its length
    float normalizedTime = -1.f;  // 0 (start) to 1 (end)
};

}  // namespace engine
