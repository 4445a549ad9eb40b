/*
 * Holds a triangle mesh and signals its changes through a version number. SetMesh checks the new
 * data and swaps it in; Shape then passes on the version rather than the triangles, so a
 * comparison of two shapes stays cheap.
 */
#include "engine/physics/MeshCollider.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

bool MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
    if (indices.size() % 3 != 0) {
        Log::Error(
            fmt::format("MeshCollider on '{}': {} indices is not a whole number of triangles (three "
                        "per triangle); the previous mesh is kept",
                        gameObject().Path(), indices.size()));
        return false;
    }
    // The whole list is checked before anything is stored, so a bad index cannot leave a
    // half-replaced mesh.
    for (size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] < 0 || static_cast<size_t>(indices[i]) >= vertices.size()) {
            Log::Error(
                fmt::format("MeshCollider on '{}': index {} at position {} is outside the {} vertices; "
                            "the previous mesh is kept",
                            gameObject().Path(), indices[i], i, vertices.size()));
            return false;
        }
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    // Without a new version, Shape would compare equal to the earlier one and the new triangles
    // would go unnoticed.
    ++version_;
    return true;
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShapeKind::Mesh;
    shape.meshVersion = version_;
    return shape;
}

void MeshCollider::RegisterType() {
    TypeRegistry::Component<MeshCollider>("MeshCollider").Base<Collider>();
}

}  // namespace engine
