/*
 * Checks ray casts, sphere casts and overlap queries against a floor with a trigger volume above
 * it, plus the layer names and masks that filter them. The fixture places the two colliders on
 * different layers, so a query's mask and trigger choice decide which of them it sees. Expected
 * distances follow from the heights: the volume's top is at 3 and the floor's at 0. The layer name
 * tests run on engines of their own, since names last only as long as the engine.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestWorld.h"
#include "tests/support/LogCapture.h"

using engine::Collider;
using engine::LayerMask;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Vector3;
using engine::Vectors::Down;

namespace {

// The fixture assigns these layers and the case table builds its masks from them, so the two stay
// in step.
constexpr int groundLayer = 8;
constexpr int triggerLayer = 9;

// A floor on "Ground" at height 0, under a trigger volume on "Trigger" from 1 to 3; no engine frame runs.
class CastTest : public PhysicsTestWorld {
  protected:
    CastTest() {
        LayerMask::SetLayerName(groundLayer, "Ground");
        LayerMask::SetLayerName(triggerLayer, "Trigger");
        floor = Floor();
        floor->gameObject().SetLayer(groundLayer);
        volume = Box("Volume", {0.f, 2.f, 0.f}, {4.f, 2.f, 4.f});
        volume->isTrigger = true;
        volume->gameObject().SetLayer(triggerLayer);
    }

    engine::BoxCollider* floor = nullptr;
    engine::BoxCollider* volume = nullptr;
};

struct RayCase {
    const char* name;
    LayerMask mask;
    QueryTriggerInteraction triggers;
    // Matters only to cases that use UseGlobal; an explicit Ignore or Collide overrides it.
    bool globalHitsTriggers;
    const char* hits;  // object name, empty for no hit
    float distance;
};

class RayMaskTest : public CastTest, public ::testing::WithParamInterface<RayCase> {};

// The ray falls from height 10 along the centre line, so it meets the volume after 7 and the floor
// after 10.
TEST_P(RayMaskTest, RaysRespectMasksAndTriggerChoice) {
    const RayCase& c = GetParam();
    // Set in each case, so no case depends on the switch's default.
    Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
    RaycastHit hit;
    const bool found = Physics::Raycast({0.f, 10.f, 0.f}, Down, hit, 100.f, c.mask, c.triggers);
    // Wrapped in std::string because comparing two char pointers would compare addresses, not
    // text.
    ASSERT_EQ(found, std::string(c.hits) != "");
    if (!found) return;
    EXPECT_EQ(hit.collider->Name(), c.hits);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    // Ties the point to the distance: 10 - 7 = 3 is the volume's top, 10 - 10 = 0 the floor's.
    EXPECT_NEAR(hit.point.y, 10.f - c.distance, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.f, 1e-4f);
}

constexpr QueryTriggerInteraction ignore = QueryTriggerInteraction::Ignore;
constexpr QueryTriggerInteraction collide = QueryTriggerInteraction::Collide;
constexpr QueryTriggerInteraction global = QueryTriggerInteraction::UseGlobal;

// AllLayersIgnoringTriggers leaves the global switch on to show that the explicit choice wins.
// OtherLayers uses layer 12, which neither collider is on, so nothing is hit.
INSTANTIATE_TEST_SUITE_P(
    Cases, RayMaskTest,
    ::testing::Values(RayCase{"AllLayersWithTriggers", Physics::AllLayers, collide, true, "Volume", 7.f},
                      RayCase{"AllLayersIgnoringTriggers", Physics::AllLayers, ignore, true, "Floor", 10.f},
                      RayCase{"GlobalChoiceOn", Physics::AllLayers, global, true, "Volume", 7.f},
                      RayCase{"GlobalChoiceOff", Physics::AllLayers, global, false, "Floor", 10.f},
                      RayCase{"GroundOnly", LayerMask(1u << groundLayer), collide, true, "Floor", 10.f},
                      RayCase{"TriggerLayerOnly", LayerMask(1u << triggerLayer), collide, true, "Volume",
                              7.f},
                      RayCase{"OtherLayers", LayerMask(1u << 12), collide, true, "", 0.f}),
    [](const auto& info) { return std::string(info.param.name); });

// The ray starts at the centre of the volume with triggers included, so only the rule about the
// starting point can keep the volume out of the result.
TEST_F(CastTest, RaysStartingInsideAColliderDoNotHitIt) {
    RaycastHit hit;
    ASSERT_TRUE(
        Physics::Raycast({0.f, 2.f, 0.f}, engine::Vectors::Down, hit, 100.f, Physics::AllLayers, collide));
    EXPECT_EQ(hit.collider, floor);
}

// Along the ray lie the grid at height 5, the volume's top at 3 and the floor at 0, so the
// distances are 5, 7 and 10. The ray passes through the vertex that the grid's four triangles
// share.
TEST_F(CastTest, RaycastAllReportsEachColliderOnceNearestFirst) {
    // A mesh of many triangles on the ray's path counts once.
    Mesh("Grid", {{-1.f, 5.f, -1.f}, {1.f, 5.f, -1.f}, {1.f, 5.f, 1.f}, {-1.f, 5.f, 1.f}, {0.f, 5.f, 0.f}},
         {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4});
    const auto hits = Physics::RaycastAll({0.f, 10.f, 0.f}, Down, 100.f, Physics::AllLayers, collide);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->Name(), "Grid");
    EXPECT_EQ(hits[1].collider->Name(), "Volume");
    EXPECT_EQ(hits[2].collider->Name(), "Floor");

    // Room for two of the three hits: the count is limited to the buffer's size, and the nearest
    // hits are the ones kept.
    std::array<RaycastHit, 2> nearest;
    ASSERT_EQ(Physics::RaycastNonAlloc({0.f, 10.f, 0.f}, Down, nearest, 100.f, Physics::AllLayers, collide),
              2);
    EXPECT_EQ(nearest[0].collider->Name(), "Grid");
    EXPECT_EQ(nearest[1].collider->Name(), "Volume");
}

// The distance is how far the centre travels: from 10 down to 0.5, where the radius meets the
// floor, makes 9.5. The point is the contact on the surface, straight below the centre. With a
// limit of 9.4 the sphere's lowest point stops at 0.1, just short.
TEST_F(CastTest, SphereCastStopsWhereTheSphereTouches) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0.3f, 10.f, 0.f}, 0.5f, Down, hit, 100.f, Physics::AllLayers, ignore));
    EXPECT_EQ(hit.collider, floor);
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 0.f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 0.3f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.f, 1e-3f);
    // Too short to reach, or aimed away.
    EXPECT_FALSE(Physics::SphereCast({0.f, 10.f, 0.f}, 0.5f, Down, hit, 9.4f, Physics::AllLayers, ignore));
    EXPECT_FALSE(Physics::SphereCast({0.f, 10.f, 0.f}, 0.5f, engine::Vectors::Up, hit, 100.f));
}

// The sphere spans heights 1.5 to 2.5, entirely within the volume, so the cast passes over it and
// reaches the floor after 2 - 0.5 = 1.5.
TEST_F(CastTest, SphereCastIgnoresWhatItStartsIn) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0.f, 2.f, 0.f}, 0.5f, Down, hit, 100.f, Physics::AllLayers, collide));
    EXPECT_EQ(hit.collider, floor);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
}

// The capsule's axis stands 0.3 from the wall's face at x = 1.5, and its lower end point is at
// height 0.4. Radius 0.45 reaches the wall and dips 0.05 into the floor; radius 0.3 still reaches
// the wall but stays 0.1 above the floor. FarBox begins at x = 9.5 and must not turn up.
TEST_F(CastTest, OverlapCapsuleFindsTheCollidersItTouches) {
    engine::BoxCollider* wall = Box("Wall", {2.f, 1.f, 0.f}, {1.f, 2.f, 1.f});
    Box("FarBox", {10.f, 1.f, 0.f}, {1.f, 1.f, 1.f});
    const Vector3 bottom{1.2f, 0.4f, 0.f};
    const Vector3 top{1.2f, 1.5f, 0.f};

    // Sorted so that the comparison does not depend on the order in which the query reports
    // colliders.
    auto names = [](std::span<Collider* const> found) {
        std::vector<std::string> list;
        for (Collider* c : found)
            list.push_back(c->Name());
        std::sort(list.begin(), list.end());
        return list;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(Physics::OverlapCapsule(bottom, top, 0.45f, Physics::AllLayers, collide)),
              (Names{"Floor", "Volume", "Wall"}));
    EXPECT_EQ(names(Physics::OverlapCapsule(bottom, top, 0.45f, Physics::AllLayers, ignore)),
              (Names{"Floor", "Wall"}));
    EXPECT_EQ(names(Physics::OverlapCapsule(bottom, top, 0.3f, Physics::AllLayers, ignore)), (Names{"Wall"}));

    // The overload with a buffer writes into the caller's array and returns how many entries it
    // filled.
    std::array<Collider*, 1> one{};
    EXPECT_EQ(Physics::OverlapCapsule(bottom, top, 0.3f, one, Physics::AllLayers, ignore), 1);
    EXPECT_EQ(one[0], wall);
    EXPECT_FALSE(Physics::CheckCapsule({5.f, 0.6f, 0.f}, {5.f, 1.5f, 0.f}, 0.5f));
    // The sphere's lowest point is at 0.4 - 0.5 = -0.1, inside the floor, while the capsule above
    // ends at 0.1 and touches nothing.
    EXPECT_TRUE(Physics::CheckSphere({5.f, 0.4f, 0.f}, 0.5f));
}

TEST_F(CastTest, MovedCollidersAreSeenOnceSynced) {
    floor->transform().SetPosition({0.f, -3.5f, 0.f});
    RaycastHit hit;
    // No frame runs here to carry the new position over to the physics side, so the test does it
    // by hand. The floor's top is then at -3, which makes the distance 13.
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0.f, 10.f, 0.f}, Down, hit, 100.f, Physics::AllLayers, ignore));
    EXPECT_NEAR(hit.distance, 13.f, 1e-4f);
    // Deactivating the object takes its collider out of queries without another sync.
    floor->gameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0.f, 10.f, 0.f}, Down, hit, 100.f, Physics::AllLayers, ignore));
}

TEST(LayerMaskTest, NamesLayersAndBuildsMasks) {
    engine::Engine engine;
    LogCapture log;
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_TRUE(LayerMask::SetLayerName(8, "Player"));
    // Giving a layer the name it already has is accepted and logs nothing, as the error count
    // below confirms.
    EXPECT_TRUE(LayerMask::SetLayerName(8, "Player"));
    EXPECT_TRUE(LayerMask::SetLayerName(10, "Bot"));
    EXPECT_EQ(LayerMask::GetMask("Player", "Bot"), LayerMask((1u << 8) | (1u << 10)));
    EXPECT_EQ(LayerMask::LayerToName(10), "Bot");
    EXPECT_EQ(log.Errors().size(), 0u);

    struct Refused {
        int layer;
        const char* name;
        const char* error;
    };
    // One case for each rule: the layer must be in range, the engine's own names stay fixed, a
    // name must not be empty, and a name belongs to one layer only.
    for (const Refused& r : {Refused{32, "Far", "outside 0..31"}, Refused{0, "Floor", "engine's 'Default'"},
                             Refused{11, "", "empty name"}, Refused{11, "Player", "taken by layer 8"}}) {
        EXPECT_FALSE(LayerMask::SetLayerName(r.layer, r.name)) << r.name;
        EXPECT_TRUE(log.HasError(r.error)) << r.error;
    }
    // An unknown name adds no bit but is reported, so the mask still holds layer 8 for "Player".
    EXPECT_EQ(LayerMask::GetMask("Player", "Nowhere"), LayerMask(1u << 8));
    EXPECT_TRUE(log.HasError("Unknown physics layer 'Nowhere'"));
}

// Names are reached through static calls, so without a reset a second engine would still find
// "Player" on layer 8. NameToLayer answers -1 for a name that no layer has.
TEST(LayerMaskTest, NamesDoNotOutliveTheEngine) {
    {
        engine::Engine engine;
        LayerMask::SetLayerName(8, "Player");
    }
    engine::Engine engine;
    EXPECT_EQ(LayerMask::NameToLayer("Player"), -1);
}

}  // namespace
