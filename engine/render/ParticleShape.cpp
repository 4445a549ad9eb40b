/*
 * Registers the start shapes and the simulation spaces as two separate enums, each with the names
 * that content uses for its values.
 */
#include "engine/render/ParticleShape.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

void RegisterParticleShape() {
    TypeRegistry::Enum<ParticleShape>("ParticleShape",
                                      {{"Cone", ParticleShape::Cone}, {"Sphere", ParticleShape::Sphere}});
}

void RegisterParticleSpace() {
    TypeRegistry::Enum<ParticleSpace>("ParticleSpace",
                                      {{"Local", ParticleSpace::Local}, {"World", ParticleSpace::World}});
}

}  // namespace engine
