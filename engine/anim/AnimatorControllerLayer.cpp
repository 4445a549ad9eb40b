/*
 * Registers the layer's fields with TypeRegistry under the keys content uses, so a key renamed
 * here no longer matches layers already authored.
 */
#include "engine/anim/AnimatorControllerLayer.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

void AnimatorControllerLayer::RegisterType() {
    TypeRegistry::Struct<AnimatorControllerLayer>("AnimatorControllerLayer")
        .Field("name", &AnimatorControllerLayer::name)
        .Field("defaultState", &AnimatorControllerLayer::defaultState)
        .Field("states", &AnimatorControllerLayer::states)
        .Field("transitions", &AnimatorControllerLayer::transitions);
}

}  // namespace engine
