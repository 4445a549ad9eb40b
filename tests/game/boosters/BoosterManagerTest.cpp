/*
 * Runs boosters from the game's assets on a player and follows each from UseBooster to its end:
 * the effect on the player, the ID in usingBoosterIDs, the logged event and the on and off
 * notices. Durations are measured in game time, so a stopped clock must hold them. Further tests
 * cover the same booster used twice, different boosters side by side and the shield given by a
 * revive. The last test needs no world and checks the arithmetic of levelled values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/boosters/BoosterManagerP.h"
#include "game/boosters/BoosterP.h"
#include "game/boosters/FloatBooster.h"
#include "game/boosters/IntBooster.h"
#include "game/player/PlayerP.h"
#include "tests/game/boosters/BoosterWorld.h"

using Strings = std::vector<std::string>;

namespace {

class BoosterManagerTest : public BoosterWorld {
  protected:
    // Runs until `done` and returns the game seconds it took.
    float GameSecondsUntil(const std::function<bool()>& done) {
        const float from = engine::Time::GameTime();
        EXPECT_TRUE(RunUntil(done, 60 * 120));
        return engine::Time::GameTime() - from;
    }
};

// What each booster asset switches on the player while it runs.
struct KindCase {
    std::string name;
    std::string path;
    // Asked before the booster, right after it and on every wait step, so it has to be false again
    // once the booster ends.
    std::function<bool(const PlayerP&)> effect;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of KindCase.
// Failures then show the case's name instead of its raw bytes.
void PrintTo(const KindCase& c, std::ostream* out) {
    *out << c.name;
}

class BoosterKindTest : public BoosterManagerTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(BoosterKindTest, EachBoosterHoldsItsEffectForItsTimeOfGameTime) {
    const KindCase& c = GetParam();
    const auto booster = Load<BoosterP>(c.path);
    ASSERT_TRUE(booster);
    ASSERT_GT(booster->TimeUse, 0);
    // An effect that was already on would prove nothing about the booster.
    ASSERT_FALSE(c.effect(*player));

    boosters->UseBooster(booster);
    EXPECT_TRUE(c.effect(*player));
    EXPECT_TRUE(boosters->usingBoosterIDs.contains(booster->ID));
    EXPECT_EQ(services.Events(), Strings{"use_booster (id=" + booster->ID + ", view=tps)"});
    EXPECT_EQ(boosterStates, Strings{booster->ID + " on"});
    EXPECT_FALSE(player->IsSpeedUp) << "no booster switches the speed-up";

    EXPECT_NEAR(GameSecondsUntil([&] { return !c.effect(*player); }), booster->TimeUse, FrameTolerance);
    EXPECT_EQ(boosterStates, (Strings{booster->ID + " on", booster->ID + " off"}));
    EXPECT_TRUE(boosters->usingBoosterIDs.empty());
}

// MaxJumpCount is compared with 2, the ground jump and one in the air. The Speed booster is judged
// by DoubleJumpOn, since the test also expects IsSpeedUp to stay off for each kind.
INSTANTIATE_TEST_SUITE_P(Kinds, BoosterKindTest,
                         ::testing::Values(KindCase{"DoubleJump", "Datas/Boosters/DoubleJump",
                                                    [](const PlayerP& p) { return p.MaxJumpCount() == 2; }},
                                           KindCase{"HighJump", "Datas/Boosters/HighJump",
                                                    [](const PlayerP& p) { return p.HighJumpOn; }},
                                           KindCase{"Shield", "Datas/Boosters/Shield",
                                                    [](const PlayerP& p) {
                                                        // A player without a shield object passes by
                                                        // invincibility alone; with one, the object has to
                                                        // be showing as well.
                                                        return p.IsInvincible() &&
                                                               (!p.shield || p.shield->ActiveSelf());
                                                    }},
                                           KindCase{"SpeedGivesADoubleJump", "Datas/Boosters/Speed",
                                                    [](const PlayerP& p) { return p.DoubleJumpOn; }}),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return info.param.name; });

TEST_F(BoosterManagerTest, TheShieldKeepsThePlayerAliveAndItsCountdownStandsWhileGameTimeStops) {
    const auto shield = Load<BoosterP>("Datas/Boosters/Shield");
    boosters->UseBooster(shield);
    // The same call kills an unshielded player in the revive test below, so here it is the shield
    // that saves him.
    player->Die(true);
    EXPECT_TRUE(player->IsAlive());

    RunSeconds(1.0);
    engine::Time::SetTimeScale(0.f);
    // Twice the booster's whole time, so a countdown on real time would surely have ended.
    RunSeconds(shield->TimeUse * 2.0);
    EXPECT_TRUE(player->IsInvincible()) << "a pause screen holds the countdown";
    engine::Time::SetTimeScale(1.f);

    // One game second had passed before the pause, so TimeUse − 1 remains.
    EXPECT_NEAR(GameSecondsUntil([&] { return !player->IsInvincible(); }), shield->TimeUse - 1.f,
                FrameTolerance);
}

TEST_F(BoosterManagerTest, TheSameBoosterTwiceEndsWhenTheFirstEnds) {
    const auto doubleJump = Load<BoosterP>("Datas/Boosters/DoubleJump");
    const float first = engine::Time::GameTime();
    boosters->UseBooster(doubleJump);
    RunSeconds(2.0);
    boosters->UseBooster(doubleJump);

    ASSERT_TRUE(RunUntil([&] { return !player->DoubleJumpOn; }, 60 * 60));
    // Measured from the first use. With a time of T, the first run ends at T and switches the
    // effect off, though the second, started at 2 s, still counts until T + 2.
    EXPECT_NEAR(engine::Time::GameTime() - first, doubleJump->TimeUse, FrameTolerance);
    EXPECT_TRUE(boosters->usingBoosterIDs.empty());
    const std::string id = doubleJump->ID;
    EXPECT_EQ(boosterStates, (Strings{id + " on", id + " on", id + " off"}));

    // Goes past the second run's end, about 2 s after the first, which brings the fourth notice.
    RunSeconds(2.5);
    EXPECT_EQ(boosterStates.back(), id + " off") << "the second run ends too, taking nothing more away";
    EXPECT_EQ(boosterStates.size(), 4u);
    EXPECT_EQ(services.Events("use_booster").size(), 2u);
}

TEST_F(BoosterManagerTest, BoostersOfDifferentKindsRunSideBySide) {
    boosters->UseBooster(Load<BoosterP>("Datas/Boosters/HighJump"));
    boosters->UseBooster(Load<BoosterP>("Datas/Boosters/Shield"));
    EXPECT_EQ(boosters->usingBoosterIDs.size(), 2u);
    // The check below needs the HighJump asset to have a longer TimeUse than the Shield asset.
    ASSERT_TRUE(RunUntil([&] { return !player->IsInvincible(); }));
    EXPECT_TRUE(player->HighJumpOn) << "the shield's end leaves the high jump running";
}

TEST_F(BoosterManagerTest, RevivingInPlaceShieldsThePlayerThroughTheManager) {
    player->Die(true);
    ASSERT_FALSE(player->IsAlive());
    gameplay->Revive();

    EXPECT_TRUE(player->IsAlive());
    EXPECT_TRUE(player->IsInvincible());
    EXPECT_TRUE(boosters->usingBoosterIDs.contains(gameplay->shieldBooster->ID));
    // The same event as for a booster used directly, logged once.
    EXPECT_EQ(services.Events("use_booster"),
              Strings{"use_booster (id=" + gameplay->shieldBooster->ID + ", view=tps)"});
    EXPECT_EQ(boosterStates, Strings{gameplay->shieldBooster->ID + " on"}) << "booster pickups hear of it";
}

TEST(BoosterValueTest, LevelledValuesGrowByTheirIncreaseAndReadPlusWhenAboveZero) {
    const FloatBooster speed{.boostValue = 1.5f, .levelIncreaseValue = 0.5f};
    EXPECT_FLOAT_EQ(speed.GetBoostValue(0), 1.5f);
    // 1.5 + 3 × 0.5 = 3.
    EXPECT_FLOAT_EQ(speed.GetBoostValue(3), 3.f);
    EXPECT_EQ(speed.GetDescriptionPrefix(0), "+");
    const IntBooster loss{.boostValue = -2, .levelIncreaseValue = 1};
    // −2 + 4 × 1 = 2, above zero and so with a plus. Level 2 gives exactly 0, and level 0 gives
    // −2, which carries its own minus; both get an empty prefix.
    EXPECT_EQ(loss.GetBoostValue(4), 2);
    EXPECT_EQ(loss.GetDescriptionPrefix(4), "+");
    EXPECT_EQ(loss.GetDescriptionPrefix(2), "") << "zero reads without a sign";
    EXPECT_EQ(loss.GetDescriptionPrefix(0), "");
}

}  // namespace
