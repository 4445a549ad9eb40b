#pragma once

namespace engine {

// What an animator parameter holds. A trigger is a flag that stays set until a transition that tests it
// fires (and consumes it) or ResetTrigger clears it.
enum class AnimatorParameterType { Float, Int, Bool, Trigger };

void RegisterAnimatorParameterType();

// The type's name as content writes it ("Float", "Int", "Bool", "Trigger").
const char* AnimatorParameterTypeName(AnimatorParameterType type);

}  // namespace engine
