/*
 * Registers the pair of state name and pose with TypeRegistry as a struct.
 */
#include "engine/anim/StatePose.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

void StatePose::RegisterType() {
    TypeRegistry::Struct<StatePose>("StatePose")
        .Field("state", &StatePose::state)
        .Field("pose", &StatePose::pose);
}

}  // namespace engine
