#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/bots/guards/VisionCone.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vector3;

// A cone 1 m above an empty floor, looking down +z, with a wall 3 m ahead on its right half.
class VisionConeTest : public ::testing::Test, public TestWorld {
  protected:
    VisionConeTest() { engine::PhysicsWorld::Install(engine); }

    VisionCone& Cone(int resolution) {
        engine::GameObject* object = Object("Cone", {0.f, 1.f, 0.f});
        auto* cone = object->AddComponent<VisionCone>();
        cone->VisionRange = 6.f;
        cone->VisionAngle = 90.f;
        cone->VisionConeResolution = resolution;
        engine.RunFrames(2);
        return *cone;
    }
};

TEST_F(VisionConeTest, TheFanHasAVertexPerRayAroundItsOriginAndATriangleBetweenNeighbours) {
    VisionCone& cone = Cone(120);
    const engine::Mesh& mesh = *cone.MeshFilter_->mesh;
    EXPECT_EQ(mesh.VertexCount(), 121);
    EXPECT_EQ(mesh.TriangleCount(), 119);
    EXPECT_EQ(mesh.vertices[0], Vector3(0.f));
    EXPECT_TRUE(mesh.Problem().empty()) << mesh.Problem();
    EXPECT_NEAR(cone.VisionAngle, glm::radians(90.f), 1e-6f) << "degrees became radians";
    EXPECT_NE(cone.gameObject().GetComponent<engine::MeshRenderer>(), nullptr);
    // The first and last rays bound the angle; open floor all round, so every ray runs its full range.
    EXPECT_NEAR(glm::degrees(std::atan2(mesh.vertices[1].x, mesh.vertices[1].z)), -45.f, 1e-3f);
    EXPECT_NEAR(glm::degrees(std::atan2(mesh.vertices[120].x, mesh.vertices[120].z)), 45.f, 1e-3f);
    for (int i = 1; i <= 120; ++i)
        EXPECT_NEAR(glm::length(mesh.vertices[static_cast<size_t>(i)]), 6.f, 1e-4f) << i;
}

TEST_F(VisionConeTest, WhatBlocksSightShortensTheRaysButTriggerVolumesDoNot) {
    Box("Wall", {2.f, 1.f, 3.5f}, {4.f, 2.f, 1.f});
    Volume("Zone", {-2.f, 1.f, 3.5f}, {4.f, 2.f, 1.f});
    VisionCone& cone = Cone(61);
    const engine::Mesh& mesh = *cone.MeshFilter_->mesh;
    const Vector3 straightAhead = mesh.vertices[31];
    EXPECT_NEAR(straightAhead.z, 3.f, 1e-3f) << "stopped by the wall's face";
    EXPECT_NEAR(glm::length(mesh.vertices[1]), 6.f, 1e-4f) << "the left edge looks through the trigger";

    // Turned away from the wall, the next frame's fan runs free.
    cone.transform().SetEulerAngles({0.f, 180.f, 0.f});
    engine.Tick();
    EXPECT_NEAR(glm::length(mesh.vertices[31]), 6.f, 1e-4f);
}

}  // namespace
