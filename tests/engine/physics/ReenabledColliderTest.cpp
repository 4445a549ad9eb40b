#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

using engine::GameObject;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Vector3;
using engine::Vectors::Down;

namespace {

// A collider switched off keeps its Bullet object for the next time it is on (a pooled piece going back
// to its pool and out again); what it was built from must not leak into where and what it is now.
class ReenabledColliderTest : public PhysicsTestWorld {
  protected:
    ReenabledColliderTest() : PhysicsTestWorld(OneStepPerFrame()) {}

    // A box 2 m square and 1 m high at `x`, its top at height 1, switched on and seen by one step.
    engine::BoxCollider* Piece(float x) {
        engine::BoxCollider* box = Box("Piece", {x, 0.5f, 0.f}, {2.f, 1.f, 2.f});
        engine.Tick();
        return box;
    }
    // Distance to the first thing a ray meets straight down from 10 m above (x, 0), or -1.
    static float DropAt(float x, engine::LayerMask mask = Physics::AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) {
        RaycastHit hit;
        if (!Physics::Raycast({x, 10.f, 0.f}, Down, hit, 100.f, mask, triggers)) return -1.f;
        return hit.distance;
    }
};

struct OffCase {
    const char* name;
    // What happens to the switched-off box besides being moved from x = 0 to x = 6.
    std::function<void(engine::BoxCollider&)> change;
    float distance;  // from 10 m above the new place to its top
    bool seenThroughTriggerIgnoringRays;
    bool seenOnLayer0;
};

class ReenabledColliderCaseTest : public ReenabledColliderTest,
                                  public ::testing::WithParamInterface<OffCase> {};

TEST_P(ReenabledColliderCaseTest, RaysMeetItWhereAndAsItIsWhenSwitchedOnAgain) {
    engine::BoxCollider* piece = Piece(0.f);
    ASSERT_NEAR(DropAt(0.f), 9.f, 1e-4f);
    piece->SetEnabled(false);
    piece->transform().SetPosition({6.f, 0.5f, 0.f});
    GetParam().change(*piece);
    piece->SetEnabled(true);
    engine.Tick();

    EXPECT_FLOAT_EQ(DropAt(0.f), -1.f) << "nothing is left at the old place";
    EXPECT_NEAR(DropAt(6.f), GetParam().distance, 1e-4f);
    EXPECT_EQ(DropAt(6.f, Physics::AllLayers, QueryTriggerInteraction::Ignore) >= 0.f,
              GetParam().seenThroughTriggerIgnoringRays);
    EXPECT_EQ(DropAt(6.f, engine::LayerMask{1u}) >= 0.f, GetParam().seenOnLayer0);
    piece->SetEnabled(false);
    EXPECT_FLOAT_EQ(DropAt(6.f), -1.f) << "switched off, it is out of the world again";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ReenabledColliderCaseTest,
    ::testing::Values(OffCase{"OnlyMoved", [](engine::BoxCollider&) {}, 9.f, true, true},
                      OffCase{"Resized",
                              [](engine::BoxCollider& b) {
                                  b.size = {2.f, 3.f, 2.f};
                              },
                              8.f, true, true},
                      OffCase{"Scaled",
                              [](engine::BoxCollider& b) {
                                  b.transform().SetLocalScale({1.f, 3.f, 1.f});
                              },
                              8.f, true, true},
                      OffCase{"MadeATrigger", [](engine::BoxCollider& b) { b.isTrigger = true; }, 9.f, false,
                              true},
                      OffCase{"MovedToAnotherLayer",
                              [](engine::BoxCollider& b) { b.gameObject().SetLayer(9); }, 9.f, true, false},
                      OffCase{"ParentedUnderAMovedObject",
                              [](engine::BoxCollider& b) {
                                  GameObject* holder = GameObject::Create("Holder");
                                  holder->transform().SetPosition({6.f, 0.f, 0.f});
                                  b.transform().SetParent(&holder->transform());
                                  b.transform().SetLocalPosition({0.f, 0.5f, 0.f});
                              },
                              9.f, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The way a pooled piece leaves and comes back: its object deactivated, moved, and activated again. The
// ball that it comes back onto hears it enter each time, and leave when it is taken away.
TEST_F(ReenabledColliderTest, AReactivatedTriggerIsEnteredAgainAtItsNewPlace) {
    engine::BoxCollider* zone = Piece(0.f);
    zone->isTrigger = true;
    GameObject* ball = GameObject::Create("Ball");
    ball->transform().SetPosition({6.f, 0.5f, 0.f});
    ball->AddComponent<engine::SphereCollider>()->radius = 0.4f;
    ball->AddComponent<engine::Rigidbody>()->isKinematic = true;
    ball->AddComponent<TriggerLog>()->events = &events;
    engine.RunFrames(2);
    EXPECT_TRUE(events.Events().empty());

    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        events.Clear();
        zone->gameObject().SetActive(false);
        zone->transform().SetPosition({6.f, 0.5f, 0.f});
        engine.Tick();
        zone->gameObject().SetActive(true);
        engine.Tick();
        EXPECT_EQ(events.Events(), (std::vector<std::string>{"Ball.Enter:Piece"}));
        events.Clear();
        zone->gameObject().SetActive(false);
        zone->transform().SetPosition({0.f, 0.5f, 0.f});
        zone->gameObject().SetActive(true);
        engine.RunFrames(2);
        EXPECT_EQ(events.Events(), (std::vector<std::string>{"Ball.Exit:Piece"}));
    }
}

TEST_F(ReenabledColliderTest, AControllerLandsOnASwitchedOnFloorAtItsNewHeight) {
    engine::BoxCollider* step = Piece(0.f);
    step->SetEnabled(false);
    step->transform().SetPosition({0.f, 1.5f, 0.f});  // its top now at 2 m
    step->SetEnabled(true);
    engine::CharacterController* controller = Controller({0.f, 4.f, 0.f});
    engine.Tick();
    Land(*controller);
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_NEAR(controller->transform().Position().y, 2.f, 0.1f) << "on its top, within the skin";

    // Taken away from under it, the controller falls through where it stood.
    step->SetEnabled(false);
    Land(*controller);
    EXPECT_LT(controller->transform().Position().y, 1.f);
}

}  // namespace
