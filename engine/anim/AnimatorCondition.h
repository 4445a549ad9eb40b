#pragma once
#include <string>

#include "engine/anim/AnimatorConditionMode.h"

namespace engine {

// One test of a transition: all of a transition's conditions must hold for it to fire.
struct AnimatorCondition {
    static void RegisterType();

    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.f;  // compared with float and int parameters (ints: the rounded threshold)
};

}  // namespace engine
