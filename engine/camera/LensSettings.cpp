/*
 * Ties the lens field names to their members in the TypeRegistry, with the same list as
 * RegisterCameraTypes.
 */
#include "engine/camera/LensSettings.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

void LensSettings::RegisterType() {
    TypeRegistry::Struct<LensSettings>("LensSettings")
        .Field("FieldOfView", &LensSettings::FieldOfView)
        .Field("NearClipPlane", &LensSettings::NearClipPlane)
        .Field("FarClipPlane", &LensSettings::FarClipPlane);
}

}  // namespace engine
