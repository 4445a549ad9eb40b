#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace engine {

// One state of a layer: which clip it plays, how long the clip is and how fast it plays. Models are made
// of primitives with no clip files, so the clip is a name and a length; the pose comes from the
// character rig, which maps state names to poses.
struct AnimatorState {
    static void RegisterType();

    std::string name;
    std::string clip;
    float length = 1.f;  // seconds of the clip at speed 1
    bool loop = true;
    float speed = 1.f;
    std::string speedParameter;  // optional Float parameter the speed is multiplied by ("MoveSpeed")
    std::vector<AnimationEvent> events;
};

}  // namespace engine
