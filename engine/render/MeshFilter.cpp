/*
 * Picks the mesh to draw at each call, so changing the asset or the primitive takes effect the
 * next time it is asked for.
 */
#include "engine/render/MeshFilter.h"

#include "engine/render/Mesh.h"
#include "engine/render/internal/Primitives.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

Mesh* MeshFilter::SharedMesh() const {
    if (mesh) return mesh.get();
    return Primitives::Get(primitive).get();
}

void MeshFilter::RegisterType() {
    TypeRegistry::Component<MeshFilter>("MeshFilter")
        .Field("primitive", &MeshFilter::primitive)
        .Field("mesh", &MeshFilter::mesh);
}

}  // namespace engine
