#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/level/platforms/LiftP.h"
#include "game/level/platforms/ShipP.h"
#include "game/level/platforms/TransportReseterP.h"
#include "tests/game/level/platforms/PlatformWorld.h"
#include "tests/support/ExpectVector.h"

using engine::Vector3;

namespace {

constexpr float Tolerance = 1e-3f;

// A lift by the origin that rises 4 m in 2 s, a ship berthed 10 m away on a three-point route at 2 m/s,
// and a reseter for the lift; each waits behind a trigger volume the player is teleported into.
class TransporterTest : public PlatformWorld {
  protected:
    TransporterTest() {
        engine::BoxCollider* liftVolume = Volume("Lift", {0.f, 1.f, 6.f}, {2.f, 2.f, 2.f});
        lift = liftVolume->gameObject().AddComponent<LiftP>();
        lift->timeMove = 2.f;
        lift->startPos = Marker({0.f, 1.f, 6.f});
        lift->destination = Marker({0.f, 5.f, 6.f});
        liftGuide = Object("LiftGuide");
        lift->guide = engine::Ref<engine::GameObject>(liftGuide);

        engine::BoxCollider* shipVolume = Volume("Ship", {10.f, 1.f, 0.f}, {2.f, 2.f, 2.f});
        ship = shipVolume->gameObject().AddComponent<ShipP>();
        ship->speed = 2.f;
        ship->rotationSpeed = 5.f;
        ship->movePoints = Markers({{10.f, 1.f, 0.f}, {10.f, 1.f, 10.f}, {20.f, 1.f, 10.f}});
        ship->movePoints.front()->SetEulerAngles({0.f, 30.f, 0.f});

        reseter = Volume("Reseter", {-8.f, 1.f, 0.f}, {2.f, 2.f, 2.f})
                      ->gameObject()
                      .AddComponent<TransportReseterP>();
        reseter->transporter = engine::Ref<TransporterP>(lift);
        engine.RunFrames(2);
    }

    Vector3 LiftAt() const { return lift->transform().Position(); }
    Vector3 ShipAt() const { return ship->transform().Position(); }

    LiftP* lift = nullptr;
    engine::GameObject* liftGuide = nullptr;
    ShipP* ship = nullptr;
    TransportReseterP* reseter = nullptr;
};

TEST_F(TransporterTest, TheLiftGoesOnceUntilItIsResetInThePhysicsStep) {
    EXPECT_FALSE(lift->isMoved);
    EXPECT_TRUE(liftGuide->ActiveSelf());
    Teleport({0.f, 0.f, 6.f});
    EXPECT_TRUE(lift->isMoved);
    EXPECT_FALSE(liftGuide->ActiveSelf());

    // Advanced in whole physics steps, not by the frame's duration.
    engine.RunFrames(7);
    const float risen = LiftAt().y - 1.f;
    const float steps = risen / 4.f * lift->timeMove / engine::Time::FixedDeltaTime();
    EXPECT_GT(risen, 0.f);
    EXPECT_NEAR(steps, std::round(steps), 1e-3f) << risen;

    RunSeconds(2.5);
    ExpectNear(LiftAt(), lift->destination->Position(), Tolerance, "at the destination");

    // Out and in again while it is gone: nothing moves.
    Teleport({-3.f, 0.f, 0.f});
    Teleport({0.f, 4.2f, 6.f});
    RunSeconds(0.5);
    ExpectNear(LiftAt(), lift->destination->Position(), Tolerance, "stays up");

    // The reseter on the way back brings it down to wait again, and it can be taken once more.
    Teleport({-8.f, 0.f, 0.f});
    ExpectNear(LiftAt(), lift->startPos->Position(), Tolerance, "reset");
    EXPECT_FALSE(lift->isMoved);
    EXPECT_TRUE(liftGuide->ActiveSelf());
    Teleport({0.f, 0.f, 6.f});
    EXPECT_TRUE(lift->isMoved);
    RunSeconds(1.0);
    EXPECT_GT(LiftAt().y, 2.f);
}

TEST_F(TransporterTest, TheShipSailsItsRouteOnceTurningTowardEachNextPoint) {
    RunSeconds(2.0);
    EXPECT_NEAR(engine::AngleBetween(ship->transform().Forward(), ship->movePoints[0]->Forward()), 0.f, 1.f)
        << "turns to wait as its berth";
    Teleport({10.f, 0.f, 0.f});
    ASSERT_TRUE(ship->isMoved);
    EXPECT_FALSE(ship->gameObject().GetComponent<engine::Collider>()->IsEnabled());

    RunSeconds(2.5);  // 5 m of the first 10 m leg, along +z
    ExpectNear(ShipAt(), {10.f, 1.f, 5.f}, 0.1f, "first leg");
    EXPECT_NEAR(engine::AngleBetween(ship->transform().Forward(), {0.f, 0.f, 1.f}), 0.f, 1.f);
    RunSeconds(5.0);  // past the corner: heading +x
    EXPECT_NEAR(engine::AngleBetween(ship->transform().Forward(), {1.f, 0.f, 0.f}), 0.f, 2.f);
    RunSeconds(5.0);
    ExpectNear(ShipAt(), {20.f, 1.f, 10.f}, Tolerance, "stops at the last point");
    RunSeconds(1.0);
    ExpectNear(ShipAt(), {20.f, 1.f, 10.f}, Tolerance, "and stays");

    // Entering its volume again (it has gone) does nothing.
    Teleport({20.f, 0.f, 10.f});
    RunSeconds(0.5);
    ExpectNear(ShipAt(), {20.f, 1.f, 10.f}, Tolerance, "not restarted");
}

TEST_F(TransporterTest, RevivalSendsTheShipToItsBerthAndLeavesTheLiftWhereItIs) {
    Teleport({10.f, 0.f, 0.f});
    Teleport({0.f, 0.f, 6.f});
    RunSeconds(3.0);
    ASSERT_TRUE(ship->isMoved && lift->isMoved);
    const Vector3 liftUp = LiftAt();

    player->Die(true);
    player->Revive();

    ExpectNear(ShipAt(), ship->movePoints[0]->Position(), Tolerance, "ship at its berth");
    EXPECT_FALSE(ship->isMoved);
    EXPECT_TRUE(ship->gameObject().GetComponent<engine::Collider>()->IsEnabled());
    RunSeconds(2.0);
    EXPECT_NEAR(engine::AngleBetween(ship->transform().Forward(), ship->movePoints[0]->Forward()), 0.f, 1.f)
        << "turned back as its berth";
    ExpectNear(ShipAt(), ship->movePoints[0]->Position(), Tolerance, "still waiting");
    ExpectNear(LiftAt(), liftUp, Tolerance, "the lift stays");
    EXPECT_TRUE(lift->isMoved);
}

}  // namespace
