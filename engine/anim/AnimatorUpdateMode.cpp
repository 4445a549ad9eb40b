/*
 * Registers the names by which content picks an animator's clock; they must stay as authored
 * assets spell them.
 */
#include "engine/anim/AnimatorUpdateMode.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

void RegisterAnimatorUpdateMode() {
    TypeRegistry::Enum<AnimatorUpdateMode>(
        "AnimatorUpdateMode",
        {{"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
}

}  // namespace engine
