/*
 * Ties the parameter types to their names in two separate lists, one for turning a type into text
 * and one for the registry, so a new type must be added to both with the same spelling.
 */
#include "engine/anim/AnimatorParameterType.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

const char* AnimatorParameterTypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "Float";
        case AnimatorParameterType::Int:
            return "Int";
        case AnimatorParameterType::Bool:
            return "Bool";
        case AnimatorParameterType::Trigger:
            return "Trigger";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "?";
}

void RegisterAnimatorParameterType() {
    TypeRegistry::Enum<AnimatorParameterType>("AnimatorParameterType",
                                              {{"Float", AnimatorParameterType::Float},
                                               {"Int", AnimatorParameterType::Int},
                                               {"Bool", AnimatorParameterType::Bool},
                                               {"Trigger", AnimatorParameterType::Trigger}});
}

}  // namespace engine
