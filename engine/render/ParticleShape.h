#pragma once

namespace engine {

// Where particles start and which way they fly: from a disc of the shape's radius out along a cone
// around the object's forward axis, or from inside a sphere outward.
enum class ParticleShape { Cone, Sphere };

void RegisterParticleShape();

// Particles move with their object (Local) or stay where they were emitted (World).
enum class ParticleSpace { Local, World };

void RegisterParticleSpace();

}  // namespace engine
