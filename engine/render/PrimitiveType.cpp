/*
 * Pairs the PrimitiveType enumerators with their text names in the type registry.
 */
#include "engine/render/PrimitiveType.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

// The table is kept by hand: a shape added to the enum needs its own entry here, or the registry
// has no name for it. The strings are separate from the enumerators, so renaming one does not
// rename the other.
void RegisterPrimitiveType() {
    TypeRegistry::Enum<PrimitiveType>("PrimitiveType", {{"None", PrimitiveType::None},
                                                        {"Box", PrimitiveType::Box},
                                                        {"Sphere", PrimitiveType::Sphere},
                                                        {"Capsule", PrimitiveType::Capsule},
                                                        {"Cylinder", PrimitiveType::Cylinder},
                                                        {"Cone", PrimitiveType::Cone},
                                                        {"Plane", PrimitiveType::Plane},
                                                        {"Quad", PrimitiveType::Quad}});
}

}  // namespace engine
