#pragma once

namespace engine {

// How a transition condition tests its parameter. If / IfNot test bools and triggers (IfNot: bools
// only); Greater and Less test floats and ints; Equals and NotEqual test ints (and floats, exactly).
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

void RegisterAnimatorConditionMode();

}  // namespace engine
