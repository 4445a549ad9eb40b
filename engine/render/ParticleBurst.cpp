/*
 * Registers a burst's time and count as fields that content can set.
 */
#include "engine/render/ParticleBurst.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

void ParticleBurst::RegisterType() {
    TypeRegistry::Struct<ParticleBurst>("ParticleBurst")
        .Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count);
}

}  // namespace engine
