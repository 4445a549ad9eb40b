/*
 * Registers a scale's end state by name, linked to its base type, with Scale as its own field.
 */
#include "extension/animation/ScaleConfigs.h"

#include "engine/resources/TypeRegistry.h"

namespace VornExtension::Animation {

void ScaleConfigs::RegisterType() {
    engine::TypeRegistry::Struct<ScaleConfigs>("ScaleConfigs")
        .Base<GraphicAnimConfigs>()
        .Field("Scale", &ScaleConfigs::Scale);
}

}  // namespace VornExtension::Animation
