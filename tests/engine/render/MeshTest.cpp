/*
 * Checks the geometry of the built-in primitives and of meshes loaded from JSON. Every primitive
 * in the table goes through the same checks on extents, centring, normals and winding. The
 * authored meshes show that absent normals are computed, and that a bad index leaves an empty mesh
 * and a logged error instead of a failed load.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/internal/Primitives.h"
#include "engine/resources/Resources.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Mesh;
using engine::Primitives;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

using MeshTest = RenderFixture;

TEST_F(MeshTest, PrimitivesHaveTheirSizeAndFaceOutward) {
    struct Case {
        const char* name;
        PrimitiveType type;
        Vector3 size;
        int vertexCount;  // 0: not checked
    };
    // A box needs 24 vertices, four for each of its six faces: a corner belongs to three faces and
    // needs a separate normal for each of them.
    const Case cases[] = {
        {"box", PrimitiveType::Box, {1.f, 1.f, 1.f}, 24},
        {"sphere", PrimitiveType::Sphere, {1.f, 1.f, 1.f}, 0},
        {"capsule", PrimitiveType::Capsule, {1.f, 2.f, 1.f}, 0},
        {"cylinder", PrimitiveType::Cylinder, {1.f, 2.f, 1.f}, 0},
        {"cone", PrimitiveType::Cone, {1.f, 1.f, 1.f}, 0},
        {"plane", PrimitiveType::Plane, {10.f, 0.f, 10.f}, 121},
        {"quad", PrimitiveType::Quad, {1.f, 1.f, 0.f}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh& mesh = *Primitives::Get(c.type);
        EXPECT_EQ(mesh.Problem(), "");
        if (c.vertexCount) {
            EXPECT_EQ(mesh.VertexCount(), c.vertexCount);
        }
        ASSERT_GT(mesh.TriangleCount(), 0);
        // The bounds start inverted so that the first vertex replaces both. Afterwards hi - lo is
        // the size, and hi + lo is twice the centre, which is zero for a centred mesh.
        Vector3 lo(1e9f), hi(-1e9f);
        for (const Vector3& v : mesh.vertices) {
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
        EXPECT_LT(glm::length(hi - lo - c.size), 1e-4f);
        EXPECT_LT(glm::length(hi + lo), 1e-4f) << "centred on the origin";
        for (const Vector3& n : mesh.normals)
            EXPECT_NEAR(glm::length(n), 1.f, 1e-4f);
        // The drawn side of every triangle is the side its normals point to.
        int inward = 0;
        for (int t = 0; t < mesh.TriangleCount(); ++t) {
            const int a = mesh.triangles[t * 3], b = mesh.triangles[t * 3 + 1],
                      cc = mesh.triangles[t * 3 + 2];
            // The cross product of the two edges leaving corner a points to the side given by the
            // winding order. A triangle without area yields a zero vector, so the <= below counts
            // it as a failure too.
            const Vector3 face =
                glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[cc] - mesh.vertices[a]);
            if (glm::dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[cc]) <= 0.f) ++inward;
        }
        EXPECT_EQ(inward, 0);
    }
    EXPECT_EQ(Primitives::Get(PrimitiveType::Quad)->normals[0], engine::Vectors::Back)
        << "a quad faces a camera that looks along +Z";
    EXPECT_EQ(Primitives::Get(PrimitiveType::Box), Primitives::Get(PrimitiveType::Box))
        << "built once, shared";
    EXPECT_EQ(Primitives::Get(PrimitiveType::None), nullptr);
}

TEST_F(MeshTest, AnAuthoredMeshGetsNormalsAndABrokenOneIsReportedAndEmptied) {
    WriteContent("Models/Ramp.json",
                 R"({"type": "Mesh", "vertices": [[0,0,0], [0,0,1], [1,0,0]], "triangles": [0, 1, 2]})");
    WriteContent("Models/Broken.json",
                 R"({"type": "Mesh", "vertices": [[0,0,0], [0,0,1], [1,0,0]], "triangles": [0, 1, 3]})");
    const auto ramp = engine::Resources::LoadAsset<Mesh>("Models/Ramp");
    ASSERT_NE(ramp, nullptr);
    ASSERT_EQ(ramp->normals.size(), 3u);
    // The edges from the first corner are (0, 0, 1) and (1, 0, 0), and their cross product is (0,
    // 1, 0), so the index order 0, 1, 2 makes the computed normal point up.
    EXPECT_LT(glm::length(ramp->normals[0] - engine::Vectors::Up), 1e-5f);

    const auto broken = engine::Resources::LoadAsset<Mesh>("Models/Broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->TriangleCount(), 0);
    EXPECT_TRUE(log.HasError("Models/Broken")) << (log.Errors().empty() ? "" : log.Errors().front());
    // Three vertices allow the indices 0 to 2. The message gives both the position in the list and
    // the value found there.
    EXPECT_TRUE(log.HasError("\"triangles\"[2] is 3"));
}

}  // namespace
