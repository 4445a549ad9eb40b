/*
 * Checks which trigger calls are delivered, to whom and in what order, as colliders enter, stay in
 * and leave a zone. The fixture builds a static 2 m trigger box at the origin, and a TriggerLog on
 * the zone and on each ball writes into one shared event list, so a test compares a single
 * sequence covering both sides. Frames hold one physics step each, which lets stays be counted in
 * frames. Tests set up or move objects first and then run frames, since contacts are found in the
 * step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

using engine::GameObject;
using engine::Vector3;
using Events = std::vector<std::string>;

namespace {

class TriggerTest : public PhysicsTestWorld {
  protected:
    // The zone gets no Rigidbody, so it counts as the side that does not move, and a visitor has
    // to bring the moving side.
    TriggerTest() : PhysicsTestWorld(OneStepPerFrame()) {
        zone = Box("Zone", {0.f, 0.f, 0.f}, {2.f, 2.f, 2.f});
        zone->isTrigger = true;
        Log(zone->gameObject());
    }
    // TriggerLog records nothing while its events pointer is null, so it has to be pointed at the
    // shared list here.
    void Log(GameObject& object) { object.AddComponent<TriggerLog>()->events = &events; }
    // A kinematic ball, logged, at `position`.
    engine::SphereCollider* Ball(const std::string& name, const Vector3& position) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        auto* ball = object->AddComponent<engine::SphereCollider>();
        object->AddComponent<engine::Rigidbody>()->isKinematic = true;
        Log(*object);
        return ball;
    }

    engine::BoxCollider* zone = nullptr;
};

TEST_F(TriggerTest, EntersOnceStaysEveryStepAndExitsOnce) {
    engine::SphereCollider* ball = Ball("Ball", {-5.f, 0.f, 0.f});
    // One step with the ball well outside, so the Enter that follows comes from its move and not
    // from where it was created.
    engine.Tick();
    ball->transform().SetPosition({0.5f, 0.f, 0.f});
    engine.RunFrames(3);
    ball->transform().SetPosition({5.f, 0.f, 0.f});
    engine.RunFrames(2);
    // Three steps inside give one Enter and two Stays; the first step outside gives the Exit and
    // the second adds nothing. Within each pair the zone is told before the ball.
    EXPECT_EQ(events.Events(),
              (Events{"Zone.Enter:Ball", "Ball.Enter:Zone", "Zone.Stay:Ball", "Ball.Stay:Zone",
                      "Zone.Stay:Ball", "Ball.Stay:Zone", "Zone.Exit:Ball", "Ball.Exit:Zone"}));
}

struct VisitorCase {
    const char* name;
    // Builds the visitor inside the test, when the world exists; the parameters themselves are
    // created before any fixture.
    std::function<GameObject*()> make;
    bool meets;
};

class TriggerVisitorTest : public TriggerTest, public ::testing::WithParamInterface<VisitorCase> {};

TEST_P(TriggerVisitorTest, TriggerContactsNeedAMovingSide) {
    // Placed before the first step, so the contact is judged only at this spot, half a metre from
    // the zone's centre and inside its 1 m half extent.
    GetParam().make()->transform().SetPosition({0.5f, 0.f, 0.f});
    engine.Tick();
    EXPECT_EQ(events.Contains("Zone.Enter:Visitor"), GetParam().meets);
}

// Static because it has no Rigidbody; the kinematic cases start from this box and add one.
GameObject* StaticBox(bool trigger) {
    GameObject* object = GameObject::Create("Visitor");
    object->AddComponent<engine::BoxCollider>()->isTrigger = trigger;
    return object;
}

INSTANTIATE_TEST_SUITE_P(
    Visitors, TriggerVisitorTest,
    ::testing::Values(VisitorCase{"StaticCollider", [] { return StaticBox(false); }, false},
                      VisitorCase{"StaticTrigger", [] { return StaticBox(true); }, false},
                      VisitorCase{"KinematicBody",
                                  [] {
                                      GameObject* object = StaticBox(false);
                                      object->AddComponent<engine::Rigidbody>()->isKinematic = true;
                                      return object;
                                  },
                                  true},
                      VisitorCase{"Controller",
                                  [] {
                                      GameObject* object = GameObject::Create("Visitor");
                                      object->AddComponent<engine::CharacterController>()->height = 1.f;
                                      return object;
                                  },
                                  true},
                      VisitorCase{"TriggerCarriedByAController",
                                  [] {
                                      GameObject* holder = GameObject::Create("Holder");
                                      // Keeps the holder's own capsule 10 m above the zone. The
                                      // test later sets the child's world position, so only the
                                      // child's box is in the zone.
                                      holder->transform().SetPosition({0.f, 10.f, 0.f});
                                      holder->AddComponent<engine::CharacterController>();
                                      GameObject* object =
                                          GameObject::Create("Visitor", &holder->transform());
                                      object->AddComponent<engine::BoxCollider>()->isTrigger = true;
                                      return object;
                                  },
                                  true},
                      VisitorCase{"KinematicBodyOnAnIgnoredLayer",
                                  [] {
                                      engine::LayerMask::SetLayerName(9, "Ghost");
                                      // The visitor is otherwise the same as in the KinematicBody
                                      // case, which does meet the zone, so only the ignored pair
                                      // can make this one false.
                                      engine::Physics::IgnoreLayerCollision(0, 9);
                                      GameObject* object = StaticBox(false);
                                      object->SetLayer(9);
                                      object->AddComponent<engine::Rigidbody>()->isKinematic = true;
                                      return object;
                                  },
                                  false}),
    [](const auto& info) { return std::string(info.param.name); });

struct LeaveCase {
    const char* name;
    std::function<void(engine::SphereCollider&)> leave;
    bool ballHearsExit;  // its object is still there to hear it
};

class TriggerLeaveTest : public TriggerTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(TriggerLeaveTest, ExitsWhenTheOtherColliderLeavesTheWorld) {
    engine::SphereCollider* ball = Ball("Ball", {0.5f, 0.f, 0.f});
    engine.Tick();
    // Drops the Enter calls of the first step, so that the list holds only what leaving causes.
    events.Clear();
    GetParam().leave(*ball);
    engine.RunFrames(3);
    // Destruction waits for the end of the frame, so the zone may hear a last stay first.
    Events heard = events.Events();
    std::erase(heard, "Zone.Stay:Ball");
    Events expected{"Zone.Exit:Ball"};
    // Disabling only the collider leaves the ball's TriggerLog active to hear the exit; a
    // deactivated or destroyed object hears nothing more.
    if (GetParam().ballHearsExit) expected.push_back("Ball.Exit:Zone");
    EXPECT_EQ(heard, expected);
    // The stays were erased wherever they stood, so the unfiltered list is checked as well: no
    // stay may follow the last exit.
    EXPECT_EQ(events.Events().back(), expected.back());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerLeaveTest,
    ::testing::Values(
        LeaveCase{"ColliderDisabled", [](engine::SphereCollider& b) { b.SetEnabled(false); }, true},
        LeaveCase{"ObjectDeactivated", [](engine::SphereCollider& b) { b.gameObject().SetActive(false); },
                  false},
        LeaveCase{"ObjectDestroyed", [](engine::SphereCollider& b) { GameObject::Destroy(&b.gameObject()); },
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs an action when its object's trigger is entered.
class OnEnter : public engine::Component {
  public:
    // Has to be set before the first contact, because calling an empty std::function throws
    // std::bad_function_call.
    std::function<void(engine::Collider&)> action;
    void OnTriggerEnter(engine::Collider& other) override { action(other); }
};

TEST_F(TriggerTest, CallbacksMayTakeCollidersAwayMidDispatch) {
    // Like a coin: the zone switches itself off when the first ball reaches it, in the step in which
    // a second ball arrives too.
    engine::SphereCollider* first = Ball("First", {-0.5f, 0.f, 0.f});
    engine::SphereCollider* second = Ball("Second", {0.5f, 0.f, 0.f});
    // The zone's TriggerLog was added in the fixture's constructor, before this component, and the
    // expected list has the zone's Enter even though the action then switches the zone off.
    zone->gameObject().AddComponent<OnEnter>()->action = [&](engine::Collider& other) {
        if (&other == first) zone->gameObject().SetActive(false);
    };
    engine.RunFrames(3);
    // First still hears its Enter and an Exit, the inactive zone hears no Exit, and Second, which
    // overlapped in the same step, is never reported to either side.
    EXPECT_EQ(events.Events(), (Events{"Zone.Enter:First", "First.Enter:Zone", "First.Exit:Zone"}));
    // Second is still in the world, so its silence comes from the zone being gone and not from its
    // own removal.
    EXPECT_TRUE(second->IsInWorld());
}

TEST_F(TriggerTest, DisablingAColliderDuringItsOwnEnterStillExitsOnce) {
    engine::SphereCollider* ball = Ball("Ball", {0.5f, 0.f, 0.f});
    // Only the collider goes off, not the object, so the ball's log can still hear the Exit. No
    // Stay comes in between, and the remaining frames must not repeat the Exit.
    ball->gameObject().AddComponent<OnEnter>()->action = [&](engine::Collider&) { ball->SetEnabled(false); };
    engine.RunFrames(3);
    EXPECT_EQ(events.Events(),
              (Events{"Zone.Enter:Ball", "Ball.Enter:Zone", "Zone.Exit:Ball", "Ball.Exit:Zone"}));
}

}  // namespace
