#pragma once

namespace engine {

// Registers the physics components and their authored fields for content. A MeshCollider is registered
// without fields: its triangles are handed over in code (SetMesh).
void RegisterPhysicsTypes();

}  // namespace engine
