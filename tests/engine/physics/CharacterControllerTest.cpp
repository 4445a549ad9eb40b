/*
 * Drives a capsule controller of radius 0.5 and height 2 through small box and mesh levels, and
 * checks where it ends up and which collision flags a move reports. A test usually builds its
 * level, lets Land bring the player down to its rest height, and only then starts measuring. From
 * there it either calls Move for one exact displacement or uses Walk, which ticks the engine
 * before each move and adds a downward push of 1 m/s. Expected positions come from the level's
 * dimensions plus restGap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

using engine::CharacterController;
using engine::CollisionFlags;
using engine::Vector3;

namespace {

// The capsule rests its skin plus a millimetre above what it stands on.
constexpr float restGap = 0.08f + 0.001f;

// Adds nothing to the world fixture, but gives these tests their own suite name and the
// parameterized fixtures below a common base.
class CharacterControllerTest : public PhysicsTestWorld {};

TEST_F(CharacterControllerTest, StandsOnGroundWithoutDrifting) {
    Floor();
    CharacterController* player = Controller({0.f, 0.5f, 0.f});
    Land(*player);
    const float landed = player->transform().Position().y;
    EXPECT_NEAR(landed, restGap, 2e-3f);
    for (int i = 0; i < 100; ++i) {
        // The push grows as if gravity went on gathering speed after landing, from 9.81 / 3600 =
        // 0.0027 m in the first move to 0.27 m in the hundredth. The floor has to stop both at the
        // same height.
        const CollisionFlags flags =
            player->Move({0.f, -9.81f / 60.f / 60.f * static_cast<float>(i + 1), 0.f});
        ASSERT_TRUE(engine::HasFlag(flags, CollisionFlags::Below)) << "frame " << i;
    }
    EXPECT_TRUE(player->IsGrounded());
    EXPECT_NEAR(player->transform().Position().y, landed, 1e-4f);
    EXPECT_NEAR(player->transform().Position().x, 0.f, 1e-5f);
    EXPECT_NEAR(player->transform().Position().z, 0.f, 1e-5f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallLosingOnlyTheIntoWallPart) {
    Floor();
    Box("Wall", {2.5f, 2.f, 0.f}, {1.f, 4.f, 20.f});  // face at x = 2
    CharacterController* player = Controller({0.f, 0.5f, 0.f});
    Land(*player);
    player->Move({2.f, 0.f, 0.f});  // up against the wall
    const Vector3 before = player->transform().Position();
    // The move asks for x = 2, but the capsule's centre stops a radius and the gap short of the
    // face: 2 - 0.5 - 0.081 = 1.419.
    ASSERT_NEAR(before.x, 2.f - 0.5f - restGap, 3e-3f);

    // The wall takes the x part of this diagonal move and leaves the full 0.3 m along z. With no
    // downward part, the height check also shows that sliding does not lift the player.
    const CollisionFlags flags = player->Move({0.3f, 0.f, 0.3f});
    const Vector3 after = player->transform().Position();
    EXPECT_TRUE(engine::HasFlag(flags, CollisionFlags::Sides));
    EXPECT_NEAR(after.x, before.x, 2e-3f);
    EXPECT_NEAR(after.z - before.z, 0.3f, 2e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);
}

struct StepCase {
    float height;
    bool climbs;
};

class StepTest : public CharacterControllerTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepTest, ClimbsStepsUpToTheStepOffsetOnly) {
    const StepCase step = GetParam();
    Floor();
    Box("Step", {0.f, step.height / 2.f, 3.f}, {4.f, step.height, 2.f});  // from z = 2 to z = 4
    CharacterController* player = Controller({0.f, 0.2f, 0.f});
    Land(*player);
    Walk(*player, {0.f, 0.f, 5.f}, 36);  // 3 m of walking, onto the step or against it
    const Vector3 at = player->transform().Position();
    if (step.climbs) {
        EXPECT_NEAR(at.y, step.height + restGap, 5e-3f);
        // Unhindered, the walk would end at z = 3. The bound allows some loss at the edge but
        // still lies beyond the step's face at z = 2.
        EXPECT_GT(at.z, 2.5f);
        EXPECT_TRUE(player->IsGrounded());
    } else {
        // Stopped at the step's face or, for a low step, at its edge under the round bottom.
        EXPECT_NEAR(at.y, restGap, 5e-3f);
        // The lower bound proves that the player did walk up to the step instead of getting stuck
        // on the way.
        EXPECT_GT(at.z, 1.3f);
        EXPECT_LT(at.z, 2.f - 0.5f);
    }
}

// No case sets a step offset, so the component's default is under test, and 0.29 and 0.45 enclose
// it from both sides.
INSTANTIATE_TEST_SUITE_P(Heights, StepTest,
                         ::testing::Values(StepCase{0.2f, true}, StepCase{0.29f, true},
                                           StepCase{0.45f, false}, StepCase{1.f, false}));

struct SlopeCase {
    float degrees;
    bool climbs;
};

class SlopeTest : public CharacterControllerTest, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(SlopeTest, WalksUpGentleSlopesAndRefusesSteepOnes) {
    const SlopeCase slope = GetParam();
    Floor();
    // A ramp of triangles rising along +z from z = 2.
    const float length = 10.f;
    // The ramp is 10 m along its surface at any angle, so only height and run change: 20 degrees
    // gives a rise of 3.42 m over a run of 9.40 m.
    const float rise = length * std::sin(glm::radians(slope.degrees));
    const float run = length * std::cos(glm::radians(slope.degrees));
    Mesh("Ramp", {{-3.f, 0.f, 2.f}, {3.f, 0.f, 2.f}, {3.f, rise, 2.f + run}, {-3.f, rise, 2.f + run}},
         {0, 1, 2, 0, 2, 3});
    CharacterController* player = Controller({0.f, 0.2f, 0.f});
    Land(*player);
    Walk(*player, {0.f, 0.f, 5.f}, 60);
    const Vector3 at = player->transform().Position();
    if (slope.climbs) {
        // About 3 m of the 5 m walk is on the ramp, where 20 degrees gains roughly 3 * tan 20 =
        // 1.09 m, so the bound leaves little room for being slowed.
        EXPECT_GT(at.y, 1.f);
        EXPECT_TRUE(player->IsGrounded());
    } else {
        // A refused player may not creep up the foot of the ramp either, hence only 5 cm of
        // tolerance.
        EXPECT_LT(at.y, restGap + 0.05f);
        EXPECT_LT(at.z, 2.f);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, SlopeTest,
                         ::testing::Values(SlopeCase{20.f, true}, SlopeCase{40.f, true},
                                           SlopeCase{55.f, false}, SlopeCase{70.f, false}));

TEST_F(CharacterControllerTest, RidesAKinematicPlatformUpAndDown) {
    engine::BoxCollider* platform = Box("Platform", {0.f, -0.5f, 0.f}, {4.f, 1.f, 4.f});
    // A dynamic body would fall under gravity; a kinematic one leaves the platform's place to the
    // Translate calls below.
    platform->gameObject().AddComponent<engine::Rigidbody>()->isKinematic = true;
    CharacterController* player = Controller({0.f, 0.3f, 0.f});
    Land(*player);

    // Rising: pushed up each frame, never through.
    for (int i = 0; i < 60; ++i) {
        platform->transform().Translate({0.f, 0.03f, 0.f});
        Walk(*player, {}, 1);
        ASSERT_TRUE(player->IsGrounded()) << "rising, frame " << i;
    }
    // Half the box's thickness above its centre: after 60 rises of 0.03 m the centre is at 1.3 and
    // the top at 1.8.
    const float top = platform->transform().Position().y + 0.5f;
    EXPECT_NEAR(player->transform().Position().y - top, restGap, 3e-3f);

    // Sinking, carried as the platform's child (as riding zones do): stays on it.
    player->transform().SetParent(&platform->transform());
    for (int i = 0; i < 60; ++i) {
        // Walk alone pushes down 1 / 60 = 0.017 m a frame, less than the 0.03 m the platform
        // sinks, so staying grounded depends on being its child.
        platform->transform().Translate({0.01f, -0.03f, 0.f});
        Walk(*player, {}, 1);
        ASSERT_TRUE(player->IsGrounded()) << "sinking, frame " << i;
    }
    const float sunkTop = platform->transform().Position().y + 0.5f;
    EXPECT_NEAR(player->transform().Position().y - sunkTop, restGap, 3e-3f);
    // The player asked for no sideways movement, so the 60 * 0.01 = 0.6 m comes entirely from the
    // parent.
    EXPECT_NEAR(player->transform().Position().x, 0.6f, 3e-3f);
}

struct WallCase {
    const char* name;
    bool trigger;
    bool ignoredLayer;
    bool blocks;
};

class WallTest : public CharacterControllerTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(WallTest, WallsBlockUnlessTriggersOrOnAnIgnoredLayer) {
    const WallCase& c = GetParam();
    Floor();
    engine::BoxCollider* wall = Box("Wall", {0.f, 2.f, 2.5f}, {10.f, 4.f, 1.f});  // face at z = 2
    wall->isTrigger = c.trigger;
    if (c.ignoredLayer) {
        wall->gameObject().SetLayer(9);
        // The player is left on the default layer 0, so this pair covers it and the wall.
        engine::Physics::IgnoreLayerCollision(0, 9);
    }
    CharacterController* player = Controller({0.f, 0.2f, 0.f});
    Land(*player);
    Walk(*player, {0.f, 0.f, 5.f}, 60);
    // Unblocked, 60 frames at 5 m/s end near z = 5, well behind the wall; blocked, the centre
    // stays short of the face at z = 2.
    EXPECT_EQ(player->transform().Position().z < 2.f, c.blocks);
}

INSTANTIATE_TEST_SUITE_P(Walls, WallTest,
                         ::testing::Values(WallCase{"Solid", false, false, true},
                                           WallCase{"Trigger", true, false, false},
                                           WallCase{"IgnoredLayer", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterControllerTest, DisabledControllerDoesNotMove) {
    Floor();
    CharacterController* player = Controller({0.f, 0.5f, 0.f});
    player->SetEnabled(false);
    // The downward part would reach the floor from 0.5 m, so an enabled controller would have a
    // contact to report here.
    EXPECT_EQ(player->Move({1.f, -1.f, 0.f}), CollisionFlags::None);
    EXPECT_EQ(player->transform().Position(), Vector3(0.f, 0.5f, 0.f));
}

TEST_F(CharacterControllerTest, ResizedCapsuleCollidesAtItsNewSize) {
    Floor();
    CharacterController* player = Controller({0.f, 0.5f, 0.f});
    Land(*player);
    Box("Ceiling", {0.f, 2.6f, 0.f}, {4.f, 1.f, 4.f});  // underside at 2.1
    // Standing, the capsule's top is at 2.081, just under the ceiling at 2.1, so it cannot rise by
    // 0.5 m.
    EXPECT_TRUE(engine::HasFlag(player->Move({0.f, 0.5f, 0.f}), CollisionFlags::Above));
    player->height = 1.f;
    // Half the new height, which keeps the capsule's bottom at the feet. Its top is now at about
    // 1.081 and has room for the whole 0.5 m.
    player->center = {0.f, 0.5f, 0.f};
    const CollisionFlags flags = player->Move({0.f, 0.5f, 0.f});
    EXPECT_FALSE(engine::HasFlag(flags, CollisionFlags::Above));
    EXPECT_NEAR(player->transform().Position().y, restGap + 0.5f, 3e-3f);
}

}  // namespace
