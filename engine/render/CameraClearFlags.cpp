/*
 * Registers the four clear modes with the type registry under the same names as their enumerators;
 * a further enumerator would need its own pair in this list.
 */
#include "engine/render/CameraClearFlags.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

void RegisterCameraClearFlags() {
    TypeRegistry::Enum<CameraClearFlags>("CameraClearFlags", {{"Skybox", CameraClearFlags::Skybox},
                                                              {"SolidColor", CameraClearFlags::SolidColor},
                                                              {"Depth", CameraClearFlags::Depth},
                                                              {"Nothing", CameraClearFlags::Nothing}});
}

}  // namespace engine
