/*
 * Registers a move's end state by name, linked to its base type, with AnchorPosition as its own
 * field.
 */
#include "extension/animation/MoveConfigs.h"

#include "engine/resources/TypeRegistry.h"

namespace VornExtension::Animation {

void MoveConfigs::RegisterType() {
    engine::TypeRegistry::Struct<MoveConfigs>("MoveConfigs")
        .Base<GraphicAnimConfigs>()
        .Field("AnchorPosition", &MoveConfigs::AnchorPosition);
}

}  // namespace VornExtension::Animation
