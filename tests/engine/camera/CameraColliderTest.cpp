/*
 * Checks that CameraCollider keeps the camera in front of walls between it and its target, and
 * lets it back when the way is free. The fixture puts the collider on the virtual camera's own
 * object, so its result reaches the render camera through the brain. Each test adds or changes
 * boxes, ticks, and compares the camera's z with the wished -4 or with the wall's near face plus
 * the camera radius.
 */
#include "engine/camera/CameraCollider.h"
#include "engine/physics/BoxCollider.h"
#include "tests/engine/camera/CameraTestWorld.h"

using engine::Vector3;

namespace {

// The target stands at the origin facing +Z; its camera wants to be 4 m behind, at z = -4.
class CameraColliderTest : public CameraTestWorld {
  protected:
    static constexpr float kDistance = 4.f;
    static constexpr float kRadius = 0.25f;

    CameraColliderTest() {
        target = AddTarget("CFT", {0.f, 1.f, 0.f});
        virtualCamera = AddVirtualCamera("Camera", target, kDistance);
        collider = virtualCamera->gameObject().AddComponent<engine::CameraCollider>();
        collider->cameraRadius = kRadius;
        collider->ignoreTag = "Player";
    }

    // A wall across the way whose near face (toward the target) is at z = `nearFaceZ`.
    static engine::BoxCollider* AddWall(const std::string& name, float nearFaceZ) {
        engine::GameObject* wall = engine::GameObject::Create(name);
        // The box is 0.2 m thick and centred on its object, so the centre lies 0.1 m beyond the
        // near face: for -2 it spans z = -2.2 to -2.
        wall->transform().SetPosition({0.f, 1.f, nearFaceZ - 0.1f});
        auto* box = wall->AddComponent<engine::BoxCollider>();
        box->size = {6.f, 6.f, 0.2f};
        return box;
    }

    float CameraZ() const { return CameraPosition().z; }

    engine::Transform* target = nullptr;
    engine::VirtualCamera* virtualCamera = nullptr;
    engine::CameraCollider* collider = nullptr;
};

TEST_F(CameraColliderTest, AWallBetweenPullsTheCameraInFrontOfItAndItsRemovalLetsItBack) {
    engine.Tick();
    EXPECT_NEAR(CameraZ(), -kDistance, kTolerance);
    EXPECT_FALSE(collider->IsObstructed());

    engine::BoxCollider* wall = AddWall("Wall", -2.f);
    engine.Tick();
    EXPECT_TRUE(collider->IsObstructed());
    // The camera stops its own radius short of the face: -2 + 0.25 = -1.75.
    EXPECT_NEAR(CameraZ(), -2.f + kRadius, 0.02f);
    ExpectNear(CameraForward(), engine::Vectors::Forward, kTolerance);

    wall->gameObject().SetActive(false);
    engine.Tick();
    EXPECT_FALSE(collider->IsObstructed());
    EXPECT_NEAR(CameraZ(), -kDistance, kTolerance);
}

TEST_F(CameraColliderTest, WithDampingTheCameraComesInAtOnceAndEasesBackOut) {
    collider->damping = 0.5f;
    engine::BoxCollider* wall = AddWall("Wall", -2.f);
    engine.Tick();
    EXPECT_NEAR(CameraZ(), -2.f + kRadius, 0.02f);

    wall->gameObject().SetActive(false);
    engine.Tick();
    // One tick has taken the camera past z = -1.8 but not as far as -3.5, so it neither stays nor
    // snaps back.
    EXPECT_LT(CameraZ(), -2.f + kRadius - 0.05f);
    EXPECT_GT(CameraZ(), -kDistance + 0.5f);
    engine.RunFrames(60);
    EXPECT_NEAR(CameraZ(), -kDistance, 0.01f);
}

// Each case differs from a blocking box in one property alone, so a failure names the rule that
// broke.
struct PassCase {
    const char* name;
    bool trigger;
    const char* tag;
    int layer;
};

TEST_F(CameraColliderTest, TriggersTheTargetsOwnCollidersAndOtherLayersDoNotBlock) {
    // A bit mask of layers: bit 0 admits layer 0 and leaves out layer 3, which would need 1 << 3.
    collider->collideAgainst = 1 << 0;
    const PassCase cases[] = {
        {"trigger volume", true, "Untagged", 0},
        {"tagged as ignored", false, "Player", 0},
        {"layer not collided against", false, "Untagged", 3},
    };
    for (const PassCase& c : cases) {
        engine::BoxCollider* box = AddWall(c.name, -2.f);
        box->isTrigger = c.trigger;
        box->gameObject().SetTag(c.tag);
        box->gameObject().SetLayer(c.layer);
        engine.Tick();
        EXPECT_NEAR(CameraZ(), -kDistance, kTolerance) << c.name;

        // A real wall behind it still blocks.
        engine::BoxCollider* wall = AddWall("Wall", -3.f);
        engine.Tick();
        EXPECT_NEAR(CameraZ(), -3.f + kRadius, 0.02f) << c.name;
        // Both boxes go before the next round, which would otherwise meet the old wall at z = -3.
        engine::GameObject::Destroy(&box->gameObject());
        engine::GameObject::Destroy(&wall->gameObject());
        engine.Tick();
    }
}

TEST_F(CameraColliderTest, ADisabledColliderLetsTheCameraIntoWalls) {
    AddWall("Wall", -2.f);
    collider->SetEnabled(false);
    engine.Tick();
    EXPECT_NEAR(CameraZ(), -kDistance, kTolerance);
    collider->SetEnabled(true);
    engine.Tick();
    EXPECT_NEAR(CameraZ(), -2.f + kRadius, 0.02f);
}

}  // namespace
