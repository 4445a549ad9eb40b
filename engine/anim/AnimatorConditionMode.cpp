/*
 * Gives each of the six condition modes a text name in the type registry, spelled like its
 * enumerator.
 */
#include "engine/anim/AnimatorConditionMode.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

// A mode added to the enum needs a row here too, as the registry is given names only through this
// list.
void RegisterAnimatorConditionMode() {
    TypeRegistry::Enum<AnimatorConditionMode>("AnimatorConditionMode",
                                              {{"If", AnimatorConditionMode::If},
                                               {"IfNot", AnimatorConditionMode::IfNot},
                                               {"Greater", AnimatorConditionMode::Greater},
                                               {"Less", AnimatorConditionMode::Less},
                                               {"Equals", AnimatorConditionMode::Equals},
                                               {"NotEqual", AnimatorConditionMode::NotEqual}});
}

}  // namespace engine
