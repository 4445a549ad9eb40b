/*
 * Registers the easing and duration that a screen animation's end state carries, for
 * configurations such as GraphicFadeConfig to build on.
 */
#include "extension/animation/GraphicAnimConfigs.h"

#include "engine/resources/TypeRegistry.h"

namespace VornExtension::Animation {

void GraphicAnimConfigs::RegisterType() {
    engine::TypeRegistry::Struct<GraphicAnimConfigs>("GraphicAnimConfigs")
        .Field("Ease", &GraphicAnimConfigs::Ease)
        .Field("TimeDo", &GraphicAnimConfigs::TimeDo);
}

}  // namespace VornExtension::Animation
