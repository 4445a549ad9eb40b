/*
 * Registers the content keys of an animation event: its name and the two alternative ways of
 * placing it.
 */
#include "engine/anim/AnimationEvent.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

void AnimationEvent::RegisterType() {
    TypeRegistry::Struct<AnimationEvent>("AnimationEvent")
        .Field("name", &AnimationEvent::name)
        .Field("time", &AnimationEvent::time)
        .Field("normalizedTime", &AnimationEvent::normalizedTime);
}

}  // namespace engine
