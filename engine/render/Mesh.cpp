/*
 * Keeps a mesh's vertex and triangle lists, derives normals and checks the lists for consistency.
 * Each method here that edits the lists also raises the version number, which tells that the GPU
 * copy is out of date. Loaded meshes pass through OnLoaded(), which runs the check before
 * computing missing normals; meshes built in code call these steps themselves.
 */
#include "engine/render/Mesh.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/internal/GpuMesh.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

Mesh::Mesh() : gpu_(std::make_unique<GpuMesh>()) {}

Mesh::~Mesh() = default;

// Normals and texture coordinates keep their old values and count, so call RecalculateNormals()
// once both vertices and triangles are in place.
void Mesh::SetVertices(const std::vector<Vector3>& positions) {
    vertices = positions;
    MarkChanged();
}

void Mesh::SetTriangles(const std::vector<int>& indices) {
    triangles = indices;
    MarkChanged();
}

void Mesh::RecalculateNormals() {
    // assign() keeps the capacity: meshes rebuilt every frame do not allocate.
    normals.assign(vertices.size(), Vector3(0.f));
    const size_t count = vertices.size();
    // An incomplete last triangle is left out: with 7 indices the loop takes 0 to 2 and 3 to 5.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Code may call this on lists that Problem() has not checked, so a triangle with a bad
        // index is skipped before it can reach outside the arrays.
        if (a < 0 || b < 0 || c < 0 || static_cast<size_t>(a) >= count || static_cast<size_t>(b) >= count ||
            static_cast<size_t>(c) >= count)
            continue;
        // Not normalised: larger triangles weigh more, which smooths a fan of thin slivers well.
        const Vector3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    // A vertex in no triangle, or whose faces cancel out, has a sum near zero; it gets straight up
    // instead of a division by zero.
    for (Vector3& n : normals) {
        const float length = glm::length(n);
        n = length > 1e-12f ? n / length : Vector3(0.f, 1.f, 0.f);
    }
    MarkChanged();
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    triangles.clear();
    MarkChanged();
}

// Reports the first problem found. Empty normals or uv pass, since both are optional.
std::string Mesh::Problem() const {
    if (triangles.size() % 3 != 0)
        return fmt::format("\"triangles\" holds {} indices, not a multiple of 3", triangles.size());
    for (size_t i = 0; i < triangles.size(); ++i)
        if (triangles[i] < 0 || static_cast<size_t>(triangles[i]) >= vertices.size())
            return fmt::format("\"triangles\"[{}] is {}, but the vertices are numbered 0 to {}", i,
                               triangles[i], static_cast<long long>(vertices.size()) - 1);
    if (!normals.empty() && normals.size() != vertices.size())
        return fmt::format("{} normals for {} vertices: give one per vertex or none", normals.size(),
                           vertices.size());
    if (!uv.empty() && uv.size() != vertices.size())
        return fmt::format("{} texture coordinates (\"uv\") for {} vertices: give one per vertex or none",
                           uv.size(), vertices.size());
    return {};
}

void Mesh::OnLoaded() {
    if (const std::string problem = Problem(); !problem.empty()) {
        Log::Error(
            fmt::format("Mesh '{}': {}; the mesh is left empty until the file is fixed", Path(), problem));
        Clear();
        return;
    }
    if (normals.empty()) RecalculateNormals();
    MarkChanged();
}

void Mesh::RegisterType() {
    TypeRegistry::Asset<Mesh>("Mesh")
        .Field("vertices", &Mesh::vertices)
        .Field("normals", &Mesh::normals)
        .Field("uv", &Mesh::uv)
        .Field("triangles", &Mesh::triangles);
}

}  // namespace engine
