#include "engine/render/MeshFilter.h"

#include "engine/render/Mesh.h"
#include "engine/render/internal/Primitives.h"

namespace engine {

Mesh* MeshFilter::SharedMesh() const {
    if (mesh) return mesh.get();
    return Primitives::Get(primitive).get();
}

}  // namespace engine
