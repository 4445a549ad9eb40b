/*
 * Registers AxisOptions with the type registry, pairing each enumerator with a name; a new
 * enumerator needs its own entry here.
 */
#include "engine/ui/AxisOptions.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

void RegisterAxisOptions() {
    TypeRegistry::Enum<AxisOptions>("AxisOptions", {{"Both", AxisOptions::Both},
                                                    {"Horizontal", AxisOptions::Horizontal},
                                                    {"Vertical", AxisOptions::Vertical}});
}

}  // namespace engine
