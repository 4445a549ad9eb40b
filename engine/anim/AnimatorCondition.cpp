/*
 * Tells the type registry about the three data members of a condition, each under its own C++
 * name.
 */
#include "engine/anim/AnimatorCondition.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

void AnimatorCondition::RegisterType() {
    TypeRegistry::Struct<AnimatorCondition>("AnimatorCondition")
        .Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::mode)
        .Field("threshold", &AnimatorCondition::threshold);
}

}  // namespace engine
