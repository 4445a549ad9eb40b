#pragma once
#include <string>

#include "engine/anim/PoseKind.h"

namespace engine {

// Which pose a character rig shows while its animator plays the state named `state`.
struct StatePose {
    static void RegisterType();

    std::string state;
    PoseKind pose = PoseKind::Idle;
};

}  // namespace engine
