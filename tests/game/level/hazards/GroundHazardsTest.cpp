/*
 * Lets the player fall onto floors that kill or vanish and checks the outcome. The parameterised
 * test runs both deadly floors with and without a shield, and compares survival and the screens
 * the services were asked for. The other test steps on a vanishing floor, follows the fall to the
 * ground below and makes sure that a revive does not bring it back.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/level/hazards/DeadlyStream.h"
#include "game/level/hazards/DisapearGround.h"
#include "game/level/hazards/TrapGround.h"
#include "tests/game/level/hazards/HazardsWorld.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The hazard's top, above the floor at 0.
constexpr float HazardTop = 1.f;

struct DeadlyFloorCase {
    const char* name;
    bool stream;
    bool shielded;
    const char* offer;  // empty: the player lives
};
// GoogleTest prints a parameter through this operator; without it a failure would list the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const DeadlyFloorCase& c) {
    return out << c.name;
}

// HazardsWorld is already a ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DeadlyFloorTest : public HazardsWorld, public ::testing::WithParamInterface<DeadlyFloorCase> {};

// A shielded player is carried as by any floor; otherwise the floor kills and lets the body through.
TEST_P(DeadlyFloorTest, KillsWithItsOfferOrCarriesAShieldedPlayer) {
    const DeadlyFloorCase& c = GetParam();
    GameObject& slab = Slab("Hazard", {0.f, HazardTop, 0.f})->gameObject();
    if (c.stream) {
        slab.AddComponent<DeadlyStream>();
    } else {
        slab.AddComponent<TrapGround>();
    }
    // Set before the player is placed, so the shield is up at the first contact.
    player->ToggleShield(c.shielded);
    PlacePlayer({0.f, HazardTop + 0.5f, 0.f});
    // Grounded alone could still be the state from before the move, so a survivor must also be
    // past 1 s of game time; a death ends the wait at once.
    ASSERT_TRUE(RunUntil(
        [&] { return !player->IsAlive() || (player->IsGrounded() && engine::Time::GameTime() > 1.f); }));
    // The offer opens some time after the death, so the check waits out OfferDelay and a little
    // more.
    RunSeconds(PlayerP::OfferDelay + 0.1f);

    if (*c.offer) {
        EXPECT_FALSE(player->IsAlive());
        EXPECT_TRUE(services.Opened(c.offer));
        EXPECT_EQ(services.Screens().size(), 2u) << "only the play screen closed and the one offer opened";
    } else {
        EXPECT_TRUE(player->IsAlive());
        EXPECT_TRUE(player->IsGrounded());
        EXPECT_NEAR(player->transform().Position().y, HazardTop, StandTolerance);
        EXPECT_TRUE(services.Screens().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Floors, DeadlyFloorTest,
                         ::testing::Values(DeadlyFloorCase{"TrapGround", false, false, "ReviveGUI"},
                                           DeadlyFloorCase{"DeadlyStreamOffersTheSkip", true, false,
                                                           "SkipGUI"},
                                           DeadlyFloorCase{"ShieldedOnTrapGround", false, true, ""},
                                           DeadlyFloorCase{"ShieldedOnDeadlyStream", true, true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HazardsWorld, AVanishingFloorGoesForGoodUnderTheFirstStepAndLeavesItsEffect) {
    VornExtension::RecylableObject& dust = Template("Dust");
    const Vector3 at{0.f, HazardTop, 0.f};
    GameObject& slab = Slab("Vanishing", at)->gameObject();
    slab.AddComponent<DisapearGround>()->disapearEffect = engine::Ref<VornExtension::RecylableObject>(&dust);
    PlacePlayer({0.f, HazardTop + 0.5f, 0.f});

    ASSERT_TRUE(RunUntil([&] { return !slab.ActiveSelf(); }, 120));
    ASSERT_EQ(InUse(dust).size(), 1u);
    // Compared with the slab's own position, which is the middle of the box, 0.1 m under its top.
    EXPECT_EQ(InUse(dust)[0]->transform().Position(), slab.transform().Position());
    // The player falls through to the floor below and lives.
    ASSERT_TRUE(RunUntil(
        [&] { return player->IsGrounded() && player->transform().Position().y < StandTolerance; }, 120));
    EXPECT_TRUE(player->IsAlive());

    // A revive is the moment at which a hazard could be restored; the few frames after it would
    // show a floor that came back or left a second effect.
    player->Revive();
    engine.RunFrames(5);
    EXPECT_FALSE(slab.ActiveSelf());
    EXPECT_EQ(InUse(dust).size(), 1u);
}

}  // namespace
