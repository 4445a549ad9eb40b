/*
 * Registers the name and value pair that makes up a material's extra colour property.
 */
#include "engine/render/MaterialColor.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

void MaterialColor::RegisterType() {
    TypeRegistry::Struct<MaterialColor>("MaterialColor")
        .Field("name", &MaterialColor::name)
        .Field("value", &MaterialColor::value);
}

}  // namespace engine
