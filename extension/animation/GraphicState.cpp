/*
 * Registers the two state names with the engine's type registry, pairing each with its enum value.
 */
#include "extension/animation/GraphicState.h"

#include "engine/resources/TypeRegistry.h"

namespace VornExtension::Animation {

void RegisterGraphicState() {
    engine::TypeRegistry::Enum<GraphicState>(
        "GraphicState", {{"Visible", GraphicState::Visible}, {"Hidden", GraphicState::Hidden}});
}

}  // namespace VornExtension::Animation
