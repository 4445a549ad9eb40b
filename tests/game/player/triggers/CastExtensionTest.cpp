#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/player/triggers/CastConfig.h"
#include "game/player/triggers/CastExtension.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int GroundLayer = 8;

// A floor on the "Ground" layer with its top at y = 0, a trigger volume on the same layer lying on it,
// and a crate on the default layer 3 m in front of the caster. The caster stands at (0, 1, 0) turned to
// face +x, so its local forward is world +x.
class CastExtensionTest : public ::testing::Test {
  protected:
    CastExtensionTest() {
        engine::PhysicsWorld::Install(engine);
        engine::LayerMask::SetLayerName(GroundLayer, "Ground");
        Box("Floor", {0.f, -0.5f, 0.f}, {20.f, 1.f, 20.f}, GroundLayer, false);
        Box("Puddle", {0.f, 0.25f, 0.f}, {2.f, 0.5f, 2.f}, GroundLayer, true);
        Box("Crate", {3.f, 1.f, 0.f}, {1.f, 1.f, 1.f}, 0, false);
        caster = &GameObject::Create("Caster")->transform();
        caster->SetPosition({0.f, 1.f, 0.f});
        caster->SetEulerAngles({0.f, 90.f, 0.f});
        engine.Tick();
    }

    static void Box(const std::string& name, const Vector3& center, const Vector3& size, int layer,
                    bool trigger) {
        GameObject* object = GameObject::Create(name);
        object->SetLayer(layer);
        object->transform().SetPosition(center);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
    }

    engine::Engine engine;
    engine::Transform* caster = nullptr;
};

TEST_F(CastExtensionTest, TheStartPointFollowsTheTargetsAxes) {
    // Right of a caster facing +x is world -z.
    const Vector3 start = CastExtension::GetStartPoint(*caster, {1.f, 2.f, 3.f});
    EXPECT_NEAR(start.x, 3.f, 1e-4f);
    EXPECT_NEAR(start.y, 3.f, 1e-4f);
    EXPECT_NEAR(start.z, -1.f, 1e-4f);
}

struct CastCase {
    const char* name;
    CastConfig config;
    bool sphere;            // the ground check's sphere cast, else a ray as the ladder check casts
    const char* hit;        // the object hit, or null
    float hitDistance = 0;  // metres from the start point
};
void PrintTo(const CastCase& c, std::ostream* os) {
    *os << c.name;
}

CastConfig Config(int layer, float distance, const Vector3& offset, const Vector3& direction) {
    CastConfig config;
    config.Layer = layer;
    config.Distance = distance;
    config.StartOffset = offset;
    config.Direction = direction;
    return config;
}

const int GroundMask = 1 << GroundLayer;
const int DefaultMask = 1 << 0;

class CastCaseTest : public CastExtensionTest, public ::testing::WithParamInterface<CastCase> {};

TEST_P(CastCaseTest, CastsSeeTheirLayersAndNeverTriggers) {
    const CastCase& c = GetParam();
    const CastResultData& result =
        c.sphere ? CastExtension::SphereCast(*caster, c.config.Direction, c.config.StartOffset, 0.25f,
                                             c.config.Distance, c.config.Layer)
                 : CastExtension::RayCast(*caster, c.config.Direction, c.config.StartOffset,
                                          c.config.Distance, c.config.Layer);
    ASSERT_EQ(result.IsHit, c.hit != nullptr);
    if (!c.hit) {
        EXPECT_EQ(result.Hit.collider, nullptr);
        return;
    }
    ASSERT_NE(result.Hit.collider, nullptr);
    EXPECT_EQ(result.Hit.collider->gameObject().Name(), c.hit);
    EXPECT_NEAR(result.Hit.distance, c.hitDistance, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    Casts, CastCaseTest,
    ::testing::Values(
        // From 0.26 m above the caster's feet level, down through the puddle onto the floor.
        CastCase{"GroundSphereHitsTheFloorThroughATrigger",
                 Config(GroundMask, 2.f, {0.f, -0.74f, 0.f}, {0.f, -1.f, 0.f}), true, "Floor", 0.01f},
        CastCase{"GroundSphereMaskedOffTheFloor",
                 Config(DefaultMask, 2.f, {0.f, -0.74f, 0.f}, {0.f, -1.f, 0.f}), true, nullptr},
        CastCase{"RayAlongLocalForwardHitsTheCrate",
                 Config(DefaultMask, 5.f, {0.f, 0.f, 0.5f}, {0.f, 0.f, 1.f}), false, "Crate", 2.f},
        CastCase{"RayShortOfTheCrate", Config(DefaultMask, 1.5f, {0.f, 0.f, 0.5f}, {0.f, 0.f, 1.f}), false,
                 nullptr},
        CastCase{"RayMaskedOffTheCrate", Config(GroundMask, 5.f, {0.f, 0.f, 0.5f}, {0.f, 0.f, 1.f}), false,
                 nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CastExtensionTest, EveryCastOverwritesTheOneResult) {
    const CastResultData& first = CastExtension::RayCast(*caster, {0.f, 0.f, 1.f}, {}, 5.f, DefaultMask);
    ASSERT_TRUE(first.IsHit);
    const CastResultData& second = CastExtension::RayCast(*caster, {0.f, 1.f, 0.f}, {}, 5.f, DefaultMask);
    EXPECT_EQ(&first, &second);
    EXPECT_FALSE(first.IsHit);
}

}  // namespace
