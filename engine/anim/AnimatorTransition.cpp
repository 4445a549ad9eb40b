/*
 * Registers the fields of a transition for loading. States are still given by name in from and to,
 * and turned into indices only when the controller is resolved, so order in the file does not
 * matter.
 */
#include "engine/anim/AnimatorTransition.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

void AnimatorTransition::RegisterType() {
    TypeRegistry::Struct<AnimatorTransition>("AnimatorTransition")
        .Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("hasExitTime", &AnimatorTransition::hasExitTime)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("duration", &AnimatorTransition::duration)
        .Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
}

}  // namespace engine
