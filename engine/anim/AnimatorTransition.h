#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorCondition.h"

namespace engine {

// A way from one state (or from any state) to another, cross-fading over `duration`. Any-state
// transitions are tried first, then those of the current state, each in authored order; the first that
// can fire does. A transition needs conditions, an exit time, or both.
struct AnimatorTransition {
    static void RegisterType();

    static constexpr std::string_view kAnyState = "Any State";

    std::string from;  // a state of the layer, or "Any State"
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // With an exit time the transition waits until the normalised time of `from` reaches `exitTime`;
    // below 1 on a looping state it may fire once per loop, as the playhead passes that point.
    bool hasExitTime = false;
    float exitTime = 1.f;
    float duration = 0.25f;           // seconds of cross-fade (animator time); 0 switches at once
    bool canTransitionToSelf = true;  // any-state transitions only: may restart the state playing
};

}  // namespace engine
