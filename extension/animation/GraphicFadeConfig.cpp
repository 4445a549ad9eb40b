/*
 * Registers the fade's alpha on top of the ease and duration it inherits from GraphicAnimConfigs.
 */
#include "extension/animation/GraphicFadeConfig.h"

#include "engine/resources/TypeRegistry.h"

namespace VornExtension::Animation {

void GraphicFadeConfig::RegisterType() {
    engine::TypeRegistry::Struct<GraphicFadeConfig>("GraphicFadeConfig")
        .Base<GraphicAnimConfigs>()
        .Field("Alpha", &GraphicFadeConfig::Alpha);
}

}  // namespace VornExtension::Animation
