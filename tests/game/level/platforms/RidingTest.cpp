#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/level/platforms/MoveObjectP.h"
#include "game/level/platforms/MovingZoneP.h"
#include "tests/game/level/platforms/PlatformWorld.h"
#include "tests/support/ExpectVector.h"

using engine::Vector3;

namespace {

// A slab 4 m square whose top is 0.5 m above the floor, running 8 m along x and back for ever, with a
// riding zone over its top.
class RidingTest : public PlatformWorld {
  protected:
    RidingTest() {
        slab = Box("Slab", {0.f, 0.25f, 0.f}, {4.f, 0.5f, 4.f});
        engine::BoxCollider* zone = Volume("Zone", {0.f, 1.5f, 0.f}, {3.8f, 2.f, 3.8f});
        zone->transform().SetParent(&slab->transform(), true);
        zone->gameObject().AddComponent<MovingZoneP>();
        mover = slab->gameObject().AddComponent<MoveObjectP>();
        mover->points = Markers({{0.f, 0.25f, 0.f}, {8.f, 0.25f, 0.f}});
        mover->timeMove = 4.f;
        Teleport({0.f, 0.6f, 0.f});
    }

    engine::BoxCollider* slab = nullptr;
    MoveObjectP* mover = nullptr;
};

TEST_F(RidingTest, ThePlatformCarriesThePlayerAndLeavesNoMotionOnStepOff) {
    RunSeconds(1.0);
    ASSERT_EQ(PlayerParent(), &slab->transform().GetChild(0)->gameObject().transform());
    const float slabX = slab->transform().Position().x;
    EXPECT_GT(slabX, 1.5f);
    EXPECT_NEAR(Position().x, slabX, 0.05f) << "carried along";
    EXPECT_NEAR(Position().y, 0.5f, 0.1f) << "standing on the slab";

    // Walk off its side (across the motion) onto the floor.
    stick = engine::Vector2{0.f, 1.f};
    ASSERT_TRUE(RunUntil([&] { return PlayerParent() == &gameplay->transform(); }, 180));
    stick = engine::Vector2{0.f, 0.f};
    // Long enough for the fall and for the edge push of the slab's rim to fade.
    RunSeconds(1.5);
    const Vector3 offAt = Position();
    RunSeconds(1.0);
    EXPECT_NEAR(Position().x, offAt.x, 0.02f) << "no motion handed over";
    EXPECT_NEAR(Position().z, offAt.z, 0.02f);
    EXPECT_NEAR(Position().y, 0.f, 0.1f) << "on the floor";
    EXPECT_GT(std::abs(slab->transform().Position().x - Position().x), 0.3f) << "the slab went on";
}

TEST_F(RidingTest, RevivalDetachesThePlayerFromThePlatform) {
    RunSeconds(0.5);
    ASSERT_NE(PlayerParent(), &gameplay->transform());
    player->Die(true);
    RunSeconds(0.2);
    EXPECT_NE(PlayerParent(), &gameplay->transform()) << "the body stays on the platform while dead";
    player->Revive();
    EXPECT_EQ(PlayerParent(), &gameplay->transform());
}

// Two riding zones that overlap (a platform passing another): leaving the first after entering the second
// keeps the player on the second.
TEST_F(RidingTest, LeavingAZoneKeepsThePlayerOnTheZoneThatTookItSince) {
    auto* first = Object("First")->AddComponent<MovingZoneP>();
    auto* second = Object("Second")->AddComponent<MovingZoneP>();
    engine::Collider& capsule = *player->Controller();
    first->OnTriggerEnter(capsule);
    second->OnTriggerEnter(capsule);
    first->OnTriggerExit(capsule);
    EXPECT_EQ(PlayerParent(), &second->transform());
    second->OnTriggerExit(capsule);
    EXPECT_EQ(PlayerParent(), &gameplay->transform());
}

}  // namespace
