/*
 * Registers the axis names with the engine's type registry, pairing each name with its enum value.
 */
#include "extension/animation/AnimAxis.h"

#include "engine/resources/TypeRegistry.h"

namespace VornExtension::Animation {

void RegisterAnimAxis() {
    engine::TypeRegistry::Enum<AnimAxis>("AnimAxis",
                                         {{"X", AnimAxis::X}, {"Y", AnimAxis::Y}, {"Z", AnimAxis::Z}});
}

}  // namespace VornExtension::Animation
