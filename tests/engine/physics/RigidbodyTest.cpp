/*
 * Checks how a ball's Rigidbody answers to gravity, impulses, kinematic moves and teleports by
 * comparing its velocity and position with hand-worked values. The fixture runs one physics step
 * of 0.02 s per frame, so 50 frames make one second and the expected numbers follow from the frame
 * count.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

using engine::Rigidbody;
using engine::Vector3;

namespace {

class RigidbodyTest : public PhysicsTestWorld {
  protected:
    RigidbodyTest() : PhysicsTestWorld(OneStepPerFrame()) {}

    static Rigidbody* Ball(const Vector3& position) {
        engine::GameObject* object = engine::GameObject::Create("Ball");
        object->transform().SetPosition(position);
        object->AddComponent<engine::SphereCollider>()->radius = 0.5f;
        return object->AddComponent<Rigidbody>();
    }
};

TEST_F(RigidbodyTest, FallsUnderGravityAndComesToRestOnTheFloor) {
    Floor();
    engine::Physics::SetGravity({0.f, -4.f, 0.f});
    Rigidbody* ball = Ball({0.f, 5.f, 0.f});
    engine.RunFrames(25);  // half a second of free fall
    EXPECT_NEAR(ball->Velocity().y, -2.f, 1e-3f);
    // The exact fall is 0.5 m, but stepping sums to 4 * 0.02 * 0.02 * (1 + ... + 25) = 0.52 m,
    // which the tolerance absorbs.
    EXPECT_NEAR(ball->transform().Position().y, 5.f - 0.5f * 4.f * 0.25f, 0.05f);
    engine.RunFrames(200);
    // At rest the centre is one radius above the floor's top.
    EXPECT_NEAR(ball->transform().Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(glm::length(ball->Velocity()), 0.f, 0.05f);
}

TEST_F(RigidbodyTest, ImpulsesChangeTheVelocityByImpulseOverMass) {
    Rigidbody* ball = Ball({0.f, 5.f, 0.f});
    ball->useGravity = false;
    ball->mass = 2.f;
    ball->AddImpulse({3.f, 0.f, 0.f});
    // One second at 3 / 2 = 1.5 m/s, so velocity and distance have the same number.
    engine.RunFrames(50);
    EXPECT_NEAR(ball->Velocity().x, 1.5f, 1e-4f);
    EXPECT_NEAR(ball->transform().Position().x, 1.5f, 1e-3f);
    EXPECT_NEAR(ball->transform().Position().y, 5.f, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodiesHoldStillUntilMadeDynamic) {
    Rigidbody* ball = Ball({0.f, 5.f, 0.f});
    ball->isKinematic = true;
    engine.RunFrames(10);
    EXPECT_EQ(ball->transform().Position(), Vector3(0.f, 5.f, 0.f));
    // Scattered like debris: dynamic from now on, with a kick in the same frame.
    ball->isKinematic = false;
    ball->AddImpulse({1.f, 0.f, 0.f});
    engine.RunFrames(10);
    EXPECT_NEAR(ball->Velocity().x, 1.f, 1e-4f);
    // A fall of more than 0.1 m shows that gravity acts again, not just the kick.
    EXPECT_LT(ball->transform().Position().y, 4.9f);
}

TEST_F(RigidbodyTest, KinematicMovePositionMovesWithinOneStep) {
    Rigidbody* platform = Ball({0.f, 0.f, 0.f});
    platform->isKinematic = true;
    engine.Tick();
    platform->MovePosition({0.1f, 0.f, 0.f});
    engine.Tick();
    EXPECT_NEAR(platform->transform().Position().x, 0.1f, 1e-6f);
    // The reported velocity is the distance over the step: 0.1 m in 0.02 s is 5 m/s.
    EXPECT_NEAR(platform->Velocity().x, 0.1f / 0.02f, 1e-3f);
}

TEST_F(RigidbodyTest, TeleportedDynamicBodyKeepsItsVelocity) {
    Rigidbody* ball = Ball({0.f, 5.f, 0.f});
    ball->useGravity = false;
    ball->SetVelocity({0.f, 0.f, 2.f});
    engine.Tick();
    // This also sets z back to 0 after the 0.04 m of the first step, so one second at 2 m/s ends
    // at z = 2.
    ball->transform().SetPosition({10.f, 5.f, 0.f});
    engine.RunFrames(50);
    EXPECT_NEAR(ball->transform().Position().x, 10.f, 1e-4f);
    EXPECT_NEAR(ball->transform().Position().z, 2.f, 1e-3f);
}

}  // namespace
