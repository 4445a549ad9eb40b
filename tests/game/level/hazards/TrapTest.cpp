/*
 * Moves the player into traps and checks what follows: death or survival, the reported event, the
 * effect left behind, and whether the trap or its hidden part is showing. Each test builds a
 * volume at TrapAt, adds the trap component, fills in its fields and ticks once before the player
 * is moved in. One parameterised scenario covers the shield and the place of the effect; the two
 * other tests use HazardsWorld directly as their fixture.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/level/hazards/HiddenTrap.h"
#include "game/level/hazards/Trap.h"
#include "tests/game/level/hazards/HazardsWorld.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Beside the player, so that nothing touches it until the test moves the player in.
const Vector3 TrapAt{5.f, 0.5f, 0.f};

struct TrapCase {
    const char* name;
    bool shielded;
    bool spawnEffectAtPlayer;
};
// GoogleTest prints a parameter through this operator, so a failure shows the case's name instead
// of the struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const TrapCase& c) {
    return out << c.name;
}

class TrapTest : public HazardsWorld, public ::testing::WithParamInterface<TrapCase> {
  protected:
    // A tracked trap that vanishes after it struck, with an effect.
    Trap& AddTrap() {
        engine::BoxCollider* volume = Volume("Spikes", TrapAt, {1.f, 1.f, 1.f});
        Trap* trap = volume->gameObject().AddComponent<Trap>();
        trap->effect = engine::Ref<VornExtension::RecylableObject>(&spark);
        trap->spawnEffectAtPlayer = GetParam().spawnEffectAtPlayer;
        trap->disapearAfterAffect = true;
        trap->trackEvent = true;
        trap->stringEventName = "spikes_corridor";
        engine.Tick();
        return *trap;
    }

    VornExtension::RecylableObject& spark = Template("Spark");
};

// The report, the effect and the vanishing do not depend on whether the player died.
TEST_P(TrapTest, ATrackedTrapStrikesReportsLeavesItsEffectAndVanishesUntilTheRevive) {
    const TrapCase& c = GetParam();
    player->ToggleShield(c.shielded);
    Trap& trap = AddTrap();

    // At x = 5 - 0.6 = 4.4 the player's centre is 0.1 m short of the spikes, which begin at 4.5,
    // so it is the width of the body that makes contact.
    const Vector3 touchedAt{TrapAt.x - 0.6f, 0.f, 0.f};
    PlacePlayer(touchedAt);
    engine.RunFrames(2);

    EXPECT_EQ(player->IsAlive(), c.shielded);
    EXPECT_EQ(services.Events("trigger_trap"),
              std::vector<std::string>{"trigger_trap (location=spikes_corridor)"});
    // Exactly one effect may be out: the next check stops the test otherwise, since effects[0] is
    // read right after it.
    const auto effects = InUse(spark);
    ASSERT_EQ(effects.size(), 1u);
    // The two places are 0.78 m apart; the player settles within a few centimetres of where it was put.
    const Vector3 expected = c.spawnEffectAtPlayer ? touchedAt : TrapAt;
    EXPECT_LT(glm::distance(effects[0]->transform().Position(), expected), 0.15f);
    EXPECT_FALSE(trap.gameObject().ActiveSelf());

    // Gone, it strikes no more while the player stays.
    engine.RunFrames(30);
    EXPECT_EQ(services.Events("trigger_trap").size(), 1u);

    // In the shielded cases the player is still alive here, so the trap must come back on the
    // revive itself, without a death before it.
    player->Revive();
    EXPECT_TRUE(trap.gameObject().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Contacts, TrapTest,
                         ::testing::Values(TrapCase{"Unshielded", false, false},
                                           TrapCase{"Shielded", true, false},
                                           TrapCase{"ShieldedEffectAtThePlayer", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HazardsWorld, AnUntrackedTrapKillsWithTheReviveOfferAndStaysWhereItIs) {
    engine::BoxCollider* volume = Volume("Saw", TrapAt, {1.f, 1.f, 1.f});
    Trap* trap = volume->gameObject().AddComponent<Trap>();
    engine.Tick();
    // Read before the move, so the death falls up to two frames later; the extra 0.1 s in the wait
    // below covers that gap.
    const float diedAt = engine::Time::RealTime();
    PlacePlayer({TrapAt.x, 0.f, 0.f});
    engine.RunFrames(2);

    EXPECT_FALSE(player->IsAlive());
    EXPECT_TRUE(services.Events("trigger_trap").empty());
    EXPECT_TRUE(trap->gameObject().ActiveSelf());
    RunRealUntil(diedAt, PlayerP::OfferDelay + 0.1f);
    EXPECT_TRUE(services.Opened("ReviveGUI"));
    EXPECT_FALSE(services.Opened("SkipGUI"));
}

TEST_F(HazardsWorld, OnlyAnArmedHiddenTrapKillsAndShowsItself) {
    for (const bool armed : {false, true}) {
        SCOPED_TRACE(armed ? "armed" : "unarmed");
        engine::BoxCollider* volume = Volume("Pit", TrapAt, {1.f, 1.f, 1.f});
        GameObject* reveal = Child(volume->gameObject(), "Reveal");
        auto* trap = volume->gameObject().AddComponent<HiddenTrap>();
        trap->isActive = armed;
        trap->effect = engine::Ref<GameObject>(reveal);
        engine.Tick();
        // The test itself does not switch Reveal off, so this holds only if the trap has hidden it
        // by the end of its first tick.
        EXPECT_FALSE(reveal->ActiveSelf());

        PlacePlayer({TrapAt.x, 0.f, 0.f});
        engine.RunFrames(2);
        EXPECT_EQ(player->IsAlive(), !armed);
        EXPECT_EQ(reveal->ActiveSelf(), armed);

        // Nothing hides it again.
        player->Revive();
        engine.RunFrames(2);
        EXPECT_EQ(reveal->ActiveSelf(), armed);
        // Both passes share one world and one place. The old pit has to go and the player has to
        // step away, or the next pass would start with a contact already under way.
        GameObject::Destroy(&volume->gameObject());
        PlacePlayer({0.f, 0.f, 0.f});
        engine.RunFrames(2);
    }
}

}  // namespace
