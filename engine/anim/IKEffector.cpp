/*
 * Registers the effector with TypeRegistry as a struct: the target, the position and rotation used
 * without one, and the two weights.
 */
#include "engine/anim/IKEffector.h"

#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

void IKEffector::RegisterType() {
    TypeRegistry::Struct<IKEffector>("IKEffector")
        .Field("target", &IKEffector::target)
        .Field("position", &IKEffector::position)
        .Field("rotation", &IKEffector::rotation)
        .Field("positionWeight", &IKEffector::positionWeight)
        .Field("rotationWeight", &IKEffector::rotationWeight);
}

}  // namespace engine
