/*
 * Registers the fields of a state for loading; clip and speedParameter are plain strings here, so
 * nothing at this point checks that the parameter exists.
 */
#include "engine/anim/AnimatorState.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

void AnimatorState::RegisterType() {
    TypeRegistry::Struct<AnimatorState>("AnimatorState")
        .Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("length", &AnimatorState::length)
        .Field("loop", &AnimatorState::loop)
        .Field("speed", &AnimatorState::speed)
        .Field("speedParameter", &AnimatorState::speedParameter)
        .Field("events", &AnimatorState::events);
}

}  // namespace engine
