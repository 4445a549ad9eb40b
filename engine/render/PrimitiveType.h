#pragma once

namespace engine {

// The meshes built in code, sized as the content expects them (units):
// Box 1 × 1 × 1; Sphere diameter 1; Capsule radius 0.5, height 2 along Y; Cylinder radius 0.5, height 2
// along Y; Cone base radius 0.5 at y = −0.5, tip at y = 0.5; Plane 10 × 10 in XZ facing up; Quad 1 × 1 in
// XY facing −Z (toward a camera that looks along +Z). All centred on the origin.
enum class PrimitiveType { None, Box, Sphere, Capsule, Cylinder, Cone, Plane, Quad };

void RegisterPrimitiveType();

}  // namespace engine
