#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/DataAsset.h"

namespace engine {

struct GpuMesh;

// Triangles over shared vertices. Built in code (the primitives, a vision cone rebuilt every frame) or
// authored as a content asset:
//     {"type": "Mesh", "vertices": [[0,0,0], [0,1,0], [1,0,0]], "triangles": [0, 1, 2]}
// A triangle's front is the side from which (b − a) × (c − a) points toward the viewer, and that is the
// side drawn. Missing normals are computed from the triangles; missing texture coordinates read as 0.
class Mesh : public DataAsset {
  public:
    static void RegisterType();

    Mesh();
    Mesh(const Mesh&) = delete;
    ~Mesh() override;

    std::vector<Vector3> vertices;
    // One per vertex, or none.
    std::vector<Vector3> normals;
    // One per vertex, or none.
    std::vector<Vector2> uv;
    // Three vertex indices per triangle.
    std::vector<int> triangles;

    // Call after changing the lists directly, so the GPU copy is refreshed.
    void MarkChanged() { ++version_; }
    void SetVertices(const std::vector<Vector3>& positions);
    void SetTriangles(const std::vector<int>& indices);
    // Smooth normals: each vertex gets the normalised sum of the face normals of its triangles.
    void RecalculateNormals();
    void Clear();

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
    // What is wrong with the lists (a triangle index out of range, normals not one per vertex...);
    // empty when the mesh can be drawn.
    std::string Problem() const;
    unsigned Version() const { return version_; }

    // Checks an authored mesh and fills in its normals; a broken mesh is reported and emptied.
    void OnLoaded() override;

    // The GPU side, kept by the renderer.
    GpuMesh& Gpu() const { return *gpu_; }

  private:
    unsigned version_ = 0;
    std::unique_ptr<GpuMesh> gpu_;
};

}  // namespace engine
