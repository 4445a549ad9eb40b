#pragma once

namespace engine {

// The cross-fade a layer is in. normalizedTime is how far it has come, 0 to 1: the weight of the next
// state in the blend (the current state weighs 1 − normalizedTime).
struct AnimatorTransitionInfo {
    float normalizedTime = 0.f;
    float duration = 0.f;  // seconds
};

}  // namespace engine
