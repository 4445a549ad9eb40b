/*
 * Registers a parameter's name, type and defaults; there is a default field for each value type
 * but none for triggers, which start unset.
 */
#include "engine/anim/AnimatorParameter.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

void AnimatorParameter::RegisterType() {
    TypeRegistry::Struct<AnimatorParameter>("AnimatorParameter")
        .Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("defaultFloat", &AnimatorParameter::defaultFloat)
        .Field("defaultInt", &AnimatorParameter::defaultInt)
        .Field("defaultBool", &AnimatorParameter::defaultBool);
}

}  // namespace engine
