/*
 * Registers the three pivot names with the engine's type registry, pairing each name with the enum
 * value it stands for.
 */
#include "extension/animation/AnimPivot.h"

#include "engine/resources/TypeRegistry.h"

namespace VornExtension::Animation {

void RegisterAnimPivot() {
    engine::TypeRegistry::Enum<AnimPivot>("AnimPivot", {{"Positive", AnimPivot::Positive},
                                                        {"Center", AnimPivot::Center},
                                                        {"Negative", AnimPivot::Negative}});
}

}  // namespace VornExtension::Animation
