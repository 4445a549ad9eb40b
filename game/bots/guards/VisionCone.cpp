/*
 * Draws a flat fan in front of the component's transform as a triangle mesh. Start finds or adds
 * the renderer and filter, creates one mesh and turns the angle into radians, all of which Rebuild
 * relies on, so it has to come first. Rebuild then runs once from Start and again on each Update:
 * it casts rays across the angle, moves each rim vertex to where its ray ended and hands the
 * changed mesh to the filter.
 */
#include "game/bots/guards/VisionCone.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/TypeRegistry.h"

void VisionCone::Start() {
    auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = gameObject().AddComponent<engine::MeshRenderer>();
    renderer->material = VisionConeMaterial;
    auto* filter = gameObject().GetComponent<engine::MeshFilter>();
    if (!filter) filter = gameObject().AddComponent<engine::MeshFilter>();
    MeshFilter_ = engine::Ref<engine::MeshFilter>(filter);
    VisionConeMesh = std::make_shared<engine::Mesh>();
    // Converted in place, so from here on the field holds radians; an angle set later must be in
    // radians too.
    VisionAngle *= glm::pi<float>() / 180.f;
    Rebuild();
}

void VisionCone::Update() {
    Rebuild();
}

void VisionCone::Rebuild() {
    // With 1 ray the step below would divide by zero, and with 0 the unsigned triangle count would
    // wrap to a huge size.
    if (!VisionConeMesh || VisionConeResolution < 2) return;
    engine::Mesh& mesh = *VisionConeMesh;
    const engine::Transform& origin = transform();
    const engine::Vector3 from = origin.Position();
    const engine::Vector3 forward = origin.Forward();
    const engine::Vector3 right = origin.Right();
    // Kept storage: resize keeps the capacity, so a steady cone allocates nothing.
    mesh.vertices.resize(static_cast<size_t>(VisionConeResolution) + 1);
    mesh.triangles.resize(static_cast<size_t>(VisionConeResolution - 1) * 3);
    mesh.normals.clear();
    mesh.uv.clear();
    mesh.vertices[0] = engine::Vector3{0.f};
    // The rays include both edges, so n rays leave n - 1 gaps: 3 rays over 60 degrees point at
    // -30, 0 and 30.
    const float step = VisionAngle / static_cast<float>(VisionConeResolution - 1);
    for (int i = 0; i < VisionConeResolution; ++i) {
        const float a = -VisionAngle * 0.5f + static_cast<float>(i) * step;
        const float c = std::cos(a);
        const float s = std::sin(a);
        engine::RaycastHit hit;
        const float d = engine::Physics::Raycast(from, forward * c + right * s, hit, VisionRange,
                                                 engine::LayerMask(VisionObstructingLayer),
                                                 engine::QueryTriggerInteraction::Ignore)
                            ? hit.distance
                            : VisionRange;
        // The ray is cast in world space, but the vertex is local, with z forward and x right: at
        // 30 degrees and 6 metres it is (3, 0, 5.2).
        mesh.vertices[static_cast<size_t>(i) + 1] = engine::Vector3{s, 0.f, c} * d;
    }
    // Vertex 0 is the tip and ray i owns vertex i + 1, so 120 rays end with triangle (0, 119,
    // 120).
    for (int k = 1; k < VisionConeResolution; ++k) {
        const size_t at = static_cast<size_t>(k - 1) * 3;
        mesh.triangles[at] = 0;
        mesh.triangles[at + 1] = k;
        mesh.triangles[at + 2] = k + 1;
    }
    mesh.MarkChanged();
    if (engine::MeshFilter* filter = MeshFilter_.Get(); filter && filter->mesh != VisionConeMesh)
        filter->SetMesh(VisionConeMesh);
}

std::vector<engine::FieldProblem> VisionCone::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
    // The same limit below which Rebuild returns without drawing.
    if (VisionConeResolution < 2) problems.push_back({"VisionConeResolution", "needs at least 2 rays"});
    if (VisionRange <= 0.f) problems.push_back({"VisionRange", "must be above 0 metres"});
    return problems;
}

void VisionCone::RegisterType() {
    engine::TypeRegistry::Component<VisionCone>("VisionCone")
        .Field("VisionConeMaterial", &VisionCone::VisionConeMaterial)
        .Field("VisionRange", &VisionCone::VisionRange)
        .Field("VisionAngle", &VisionCone::VisionAngle)
        .Field("VisionObstructingLayer", &VisionCone::VisionObstructingLayer)
        .Field("VisionConeResolution", &VisionCone::VisionConeResolution);
}
