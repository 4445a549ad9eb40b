#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"

namespace engine {

// One state machine of a controller. Every layer runs on its own; the character rig poses from one.
struct AnimatorControllerLayer {
    static void RegisterType();

    std::string name = "Base Layer";
    std::string defaultState;  // where the animator starts; empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

}  // namespace engine
