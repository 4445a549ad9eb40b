#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A triangle mesh for level geometry: never simulated, it follows its transform like any static
// collider (under a rigid body it moves with it but takes no part in the simulation). Triangles count
// from both sides.
class MeshCollider final : public Collider {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "MeshCollider"; }

    // Vertices in local space; three indices per triangle. Bad data (a count that is not a multiple of
    // three, an index outside the vertices) is reported and the previous mesh is kept.
    bool SetMesh(std::vector<Vector3> vertices, std::vector<int> indices);
    const std::vector<Vector3>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }

    ColliderShape Shape() const override;

  private:
    std::vector<Vector3> vertices_;
    std::vector<int> indices_;
    uint32_t version_ = 0;
};

}  // namespace engine
