/*
 * Registers the two light kinds under the names that content writes for them.
 */
#include "engine/render/LightType.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

void RegisterLightType() {
    TypeRegistry::Enum<LightType>("LightType",
                                  {{"Directional", LightType::Directional}, {"Point", LightType::Point}});
}

}  // namespace engine
