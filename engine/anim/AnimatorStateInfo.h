#pragma once
#include <string_view>

namespace engine {

// What a layer plays: a snapshot taken when asked. `name` points into the animator's controller and
// stays valid while that controller is assigned.
struct AnimatorStateInfo {
    std::string_view name;
    int index = -1;              // the state's index in its layer; -1 when nothing plays
    int shortNameHash = 0;       // Animator::StringToHash(name)
    float normalizedTime = 0.f;  // loops counted: 2.25 is a quarter into the third pass
    float length = 0.f;          // seconds of one pass at speed 1
    bool loop = false;
    float speed = 0.f;  // the state's speed with its speed parameter (not the animator's)

    bool IsName(std::string_view stateName) const { return index >= 0 && name == stateName; }
};

}  // namespace engine
