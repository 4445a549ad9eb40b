#pragma once
#include <string>

#include "engine/anim/AnimatorParameterType.h"

namespace engine {

// One parameter of an animator controller, with the value every animator starts from.
struct AnimatorParameter {
    static void RegisterType();

    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.f;
    int defaultInt = 0;
    bool defaultBool = false;  // Bool parameters; triggers always start unset
};

}  // namespace engine
