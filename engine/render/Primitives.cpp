/*
 * Builds the simple shapes in code and keeps one shared mesh for each type. Get looks in a table
 * indexed by the enum value and calls Build on a miss; Build picks the builder for the type. The
 * builders add vertices first, with normals that point outward, and then triangles, because
 * AddTriangle reads those normals to decide the winding. Build makes a new mesh on each call,
 * whereas a mesh from Get is shared, so changing it changes it for everyone who holds it.
 */
#include "engine/render/internal/Primitives.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/StaticReset.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {

constexpr int kSegments = 24;  // around the Y axis
// Has to be even, so that ring kRings / 2 lies on the equator, where BuildRoundBody splits a
// capsule.
constexpr int kRings = 16;     // from pole to pole
constexpr float kPi = std::numbers::pi_v<float>;

// Grows the three arrays together, so one index serves position, normal and uv, and returns that
// index.
int AddVertex(Mesh& mesh, const Vector3& position, const Vector3& normal, const Vector2& uv) {
    mesh.vertices.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uv.push_back(uv);
    return static_cast<int>(mesh.vertices.size()) - 1;
}

// Adds the triangle facing the way its vertex normals point; slivers of no area (at a pole) are left out.
void AddTriangle(Mesh& mesh, int a, int b, int c) {
    const Vector3 face = glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
    // The cross product is as long as twice the triangle's area, so this drops triangles under
    // about 5e-8 square units, whose facing could not be told reliably.
    if (glm::dot(face, face) < 1e-14f) return;
    const Vector3 outward = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
    // Swapping two corners reverses the winding, so callers may list the corners in either
    // direction.
    if (glm::dot(face, outward) < 0.f) std::swap(b, c);
    mesh.triangles.insert(mesh.triangles.end(), {a, b, c});
}

// The corners must follow the outline, since a and c become the shared diagonal.
void AddQuad(Mesh& mesh, int a, int b, int c, int d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

// A flat rectangle: `center`, half-extents along `u` and `v`, facing `normal`, split into cells.
void AddPatch(Mesh& mesh, const Vector3& center, const Vector3& u, const Vector3& v, const Vector3& normal,
              int cells) {
    // The mesh may already hold other patches, so indices count from here.
    const int first = mesh.VertexCount();
    for (int j = 0; j <= cells; ++j) {
        for (int i = 0; i <= cells; ++i) {
            const float s = static_cast<float>(i) / cells, t = static_cast<float>(j) / cells;
            AddVertex(mesh, center + u * (s * 2.f - 1.f) + v * (t * 2.f - 1.f), normal, {s, t});
        }
    }
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            // Rows are cells + 1 vertices long. With one cell the corners are first, first + 1,
            // first + 3 and first + 2, which goes round the outline.
            const int a = first + j * (cells + 1) + i;
            AddQuad(mesh, a, a + 1, a + cells + 2, a + cells + 1);
        }
    }
}

void BuildBox(Mesh& mesh) {
    const std::array<Vector3, 6> normals = {Vectors::Right, Vectors::Left,    Vectors::Up,
                                            Vectors::Down,  Vectors::Forward, Vectors::Back};
    for (const Vector3& n : normals) {
        // u must not be parallel to the normal, or the cross product below would be zero; the top
        // and bottom faces therefore use Right in place of Up.
        const Vector3 u = std::abs(n.y) > 0.5f ? Vectors::Right : Vectors::Up;
        // Faces share no vertices, because a corner needs a different normal on each of its three
        // faces: 6 faces of 4 make 24.
        AddPatch(mesh, n * 0.5f, u * 0.5f, glm::cross(n, u) * 0.5f, n, 1);
    }
}

// Latitude rings from the top pole down; the upper half is raised by `stretch` and the lower half
// lowered by it, which turns a sphere into a capsule.
void BuildRoundBody(Mesh& mesh, float radius, float stretch) {
    const int half = kRings / 2;
    // There are kRings + 1 rings from pole to pole, and a capsule adds one for its doubled
    // equator: 18 in all.
    std::array<int, kRings + 2> ringStart{};
    int ring = 0;
    for (int i = 0; i <= kRings; ++i) {
        const float theta = kPi * i / kRings;
        // The equator ring appears twice on a capsule: once for each end of its straight middle.
        const int copies = (stretch > 0.f && i == half) ? 2 : 1;
        for (int copy = 0; copy < copies; ++copy) {
            const float offset = (i < half || (i == half && copy == 0)) ? stretch : -stretch;
            ringStart[ring++] = mesh.VertexCount();
            // The last vertex repeats the position of the first so that u can end at 1; sharing
            // one vertex would squeeze the whole texture backwards into the last segment.
            for (int j = 0; j <= kSegments; ++j) {
                const float phi = 2.f * kPi * j / kSegments;
                const Vector3 n(std::sin(theta) * std::cos(phi), std::cos(theta),
                                std::sin(theta) * std::sin(phi));
                const Vector3 p = n * radius + Vector3(0.f, offset, 0.f);
                // v follows height and not angle, so the texture is not stretched along a
                // capsule's middle. With radius and stretch 0.5 the two equator rings lie at y 0.5
                // and −0.5 and get v 0.75 and 0.25.
                AddVertex(mesh, p, n,
                          {static_cast<float>(j) / kSegments, 0.5f + p.y / (2.f * (radius + stretch))});
            }
        }
    }
    // At a pole the ring collapses to a point, so one triangle of the quad has no area and
    // AddTriangle leaves it out.
    for (int r = 0; r + 1 < ring; ++r)
        for (int j = 0; j < kSegments; ++j) {
            const int a = ringStart[r] + j, b = ringStart[r + 1] + j;
            AddQuad(mesh, a, a + 1, b + 1, b);
        }
}

// A disc of the given radius at height y facing up (+1) or down (−1).
void AddDisc(Mesh& mesh, float radius, float y, float facing) {
    const Vector3 normal(0.f, facing, 0.f);
    // The disc has its own rim vertices, as the side's vertices at the same places carry sideways
    // normals.
    const int center = AddVertex(mesh, {0.f, y, 0.f}, normal, {0.5f, 0.5f});
    for (int j = 0; j <= kSegments; ++j) {
        const float phi = 2.f * kPi * j / kSegments;
        AddVertex(mesh, {std::cos(phi) * radius, y, std::sin(phi) * radius}, normal,
                  {0.5f + std::cos(phi) * 0.5f, 0.5f + std::sin(phi) * 0.5f});
    }
    // The rim's first position is repeated at its end, so the last triangle needs no wrap back to
    // index 0.
    for (int j = 0; j < kSegments; ++j)
        AddTriangle(mesh, center, center + 1 + j, center + 2 + j);
}

void BuildCylinder(Mesh& mesh) {
    constexpr float radius = 0.5f, halfHeight = 1.f;
    const int first = mesh.VertexCount();
    for (int j = 0; j <= kSegments; ++j) {
        const float phi = 2.f * kPi * j / kSegments;
        const Vector3 n(std::cos(phi), 0.f, std::sin(phi));
        const float s = static_cast<float>(j) / kSegments;
        AddVertex(mesh, n * radius + Vector3(0.f, halfHeight, 0.f), n, {s, 1.f});
        AddVertex(mesh, n * radius - Vector3(0.f, halfHeight, 0.f), n, {s, 0.f});
    }
    for (int j = 0; j < kSegments; ++j) {
        // The side's vertices alternate top and bottom, so segment j starts at first + 2j, its
        // lower vertex is one further on and the next pair two further on.
        const int top = first + j * 2;
        AddQuad(mesh, top, top + 2, top + 3, top + 1);
    }
    AddDisc(mesh, radius, halfHeight, 1.f);
    AddDisc(mesh, radius, -halfHeight, -1.f);
}

void BuildCone(Mesh& mesh) {
    constexpr float radius = 0.5f, height = 1.f;
    // The side's normal leans out by the slope: perpendicular to the line from the rim to the tip.
    const float lean = radius / height;
    for (int j = 0; j < kSegments; ++j) {
        const float phi0 = 2.f * kPi * j / kSegments, phi1 = 2.f * kPi * (j + 1) / kSegments;
        const float mid = (phi0 + phi1) * 0.5f;
        // With lean 0.5, at angle 0 the normal runs along (1, 0.5, 0) and the line from rim to tip
        // along (−0.5, 1, 0); their dot product is 0.
        auto normalAt = [&](float phi) {
            return glm::normalize(Vector3(std::cos(phi), lean, std::sin(phi)));
        };
        // Each segment gets its own tip vertex with the normal of its middle angle. A single
        // shared tip would have one normal for all sides and shade them wrongly.
        const int tip = AddVertex(mesh, {0.f, height * 0.5f, 0.f}, normalAt(mid), {0.5f, 1.f});
        const int a = AddVertex(mesh, {std::cos(phi0) * radius, -height * 0.5f, std::sin(phi0) * radius},
                                normalAt(phi0), {static_cast<float>(j) / kSegments, 0.f});
        const int b = AddVertex(mesh, {std::cos(phi1) * radius, -height * 0.5f, std::sin(phi1) * radius},
                                normalAt(phi1), {static_cast<float>(j + 1) / kSegments, 0.f});
        AddTriangle(mesh, tip, a, b);
    }
    AddDisc(mesh, radius, -height * 0.5f, -1.f);
}

void BuildQuad(Mesh& mesh) {
    AddPatch(mesh, Vector3(0.f), Vector3(0.5f, 0.f, 0.f), Vector3(0.f, 0.5f, 0.f), Vectors::Back, 1);
}

void BuildPlane(Mesh& mesh) {
    // Ten cells a side make 1 × 1 squares: 121 vertices and 200 triangles.
    AddPatch(mesh, Vector3(0.f), Vector3(5.f, 0.f, 0.f), Vector3(0.f, 0.f, 5.f), Vectors::Up, 10);
}

}  // namespace

std::shared_ptr<Mesh> Primitives::Build(PrimitiveType type) {
    if (type == PrimitiveType::None) return nullptr;
    auto mesh = std::make_shared<Mesh>();
    switch (type) {
        case PrimitiveType::Box:
            BuildBox(*mesh);
            break;
        case PrimitiveType::Sphere:
            BuildRoundBody(*mesh, 0.5f, 0.f);
            break;
        case PrimitiveType::Capsule:
            BuildRoundBody(*mesh, 0.5f, 0.5f);
            break;
        case PrimitiveType::Cylinder:
            BuildCylinder(*mesh);
            break;
        case PrimitiveType::Cone:
            BuildCone(*mesh);
            break;
        case PrimitiveType::Plane:
            BuildPlane(*mesh);
            break;
        case PrimitiveType::Quad:
            BuildQuad(*mesh);
            break;
        case PrimitiveType::None:
            break;
    }
    mesh->MarkChanged();
    return mesh;
}

const std::shared_ptr<Mesh>& Primitives::Get(PrimitiveType type) {
    // Indexed by the enum value, so the size must cover every enumerator, None included; adding a
    // shape means enlarging it.
    static Static<std::array<std::shared_ptr<Mesh>, 8>> built;
    std::shared_ptr<Mesh>& slot = (*built)[static_cast<size_t>(type)];
    // The slot for None stays null, since Build returns null for it.
    if (!slot) slot = Build(type);
    return slot;
}

}  // namespace engine
