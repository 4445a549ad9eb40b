#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/bots/goo/ChaseStateGoo.h"
#include "game/bots/goo/GooBot.h"
#include "game/bots/goo/IdleStateGoo.h"
#include "game/player/PlayerP.h"
#include "game/player/triggers/PlayerTriggerArea.h"
#include "tests/game/bots/eye/BotPrefabWorld.h"

using engine::Vector3;

namespace {

// The lair is widened to 24 m square around the bed, 14 m ahead of the player, who starts outside it.
const Vector3 BedAt{0.f, 0.f, 14.f};
constexpr float LairSize = 24.f;
// Inside the lair, 11 m from the bed: beyond the wake distance.
const Vector3 FarInside{0.f, 0.f, 3.f};
// Inside the lair, 8.5 m from the bed.
const Vector3 NearInside{0.f, 0.f, 5.5f};
const Vector3 Outside{0.f, 0.f, -2.f};

class GooTest : public BotPrefabWorld {
  protected:
    GooBot& AddGoo() {
        GooBot& goo = AddBot<GooBot>("Prefabs/Bots/Goo", BedAt);
        goo.playerTriggerArea->gameObject().GetComponent<engine::BoxCollider>()->size = {LairSize, 3.f,
                                                                                         LairSize};
        engine.RunFrames(2);
        return goo;
    }

    static bool Chasing(const GooBot& goo) { return goo.stateMachine->IsInState<ChaseStateGoo>(); }
    static bool Asleep(const GooBot& goo) {
        return goo.stateMachine->IsInState<IdleStateGoo>() && goo.sleepVFX->IsPlaying();
    }
};

TEST_F(GooTest, SleepsUntilThePlayerComesNearThenSwallowsThem) {
    GooBot& goo = AddGoo();
    EXPECT_TRUE(Asleep(goo));

    // In the lair but beyond the wake distance, with no alarm: it sleeps on.
    PlacePlayer(FarInside);
    engine.RunFrames(180);
    EXPECT_TRUE(Asleep(goo));

    PlacePlayer(NearInside);
    RunUntil([&] { return Chasing(goo); }, 10);
    EXPECT_FALSE(goo.sleepVFX->IsPlaying());
    player->StopMove();

    // Within reach: the camera turns to the goo and the player is held until the swallow.
    ASSERT_TRUE(RunUntil([&] { return !player->IsActivated(); }, 600));
    EXPECT_TRUE(player->IsAlive());
    EXPECT_EQ(camera->Follow.Get(), goo.CatchCFT.Get());
    EXPECT_FLOAT_EQ(camera->cameraDistance, goo.CatchCftDistance);
    ASSERT_TRUE(RunUntil([&] { return !player->IsAlive(); }, 120));
    EXPECT_TRUE(services.Opened("FlashGUI"));
    EXPECT_TRUE(Playing(goo.catchSound));
    EXPECT_FALSE(player->IsActivated());
    const float swallowed = engine::Time::RealTime();
    RunUntil([&] { return player->IsActivated(); }, 60);
    EXPECT_NEAR(engine::Time::RealTime() - swallowed, GooBot::ReleaseDelay, 2.f / 60.f);
}

struct AlarmCase {
    const char* name;
    // Seconds between entering the lair and the alarm.
    float alarmAfter;
};
std::ostream& operator<<(std::ostream& out, const AlarmCase& c) {
    return out << c.name;
}

class GooAlarmTest : public GooTest, public ::testing::WithParamInterface<AlarmCase> {};

// With an alarm the goo hunts the player anywhere in its lair, once they have been there TimeToCatch.
TEST_P(GooAlarmTest, AnAlarmSendsItAfterThePlayerAnywhereInTheLairOnceTheGraceIsOver) {
    GooBot& goo = AddGoo();
    PlacePlayer(FarInside);
    engine.RunFrames(2);
    const float entered = engine::Time::GameTime();
    RunGameSeconds(GetParam().alarmAfter);
    PlayerP::OnTrigger.Invoke();
    engine.RunFrames(1);
    EXPECT_TRUE(goo.canMoveToPlayer);
    EXPECT_EQ(InUse("Prefabs/Bots/GooAlarm").size(), 1u);

    RunUntil([&] { return Chasing(goo); }, 300);
    const float woke = engine::Time::GameTime() - entered;
    const float expected = std::max(GetParam().alarmAfter, goo.TimeToCatch);
    EXPECT_NEAR(woke, expected, 3.f / 60.f);
}

INSTANTIATE_TEST_SUITE_P(Alarms, GooAlarmTest,
                         ::testing::Values(AlarmCase{"RaisedOnEntering", 0.f},
                                           AlarmCase{"RaisedAfterTheGrace", 2.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GooAlarmTest, AnAlarmRaisedOutsideTheLairIsForgotten) {
    GooBot& goo = AddGoo();
    PlacePlayer(Outside);
    engine.RunFrames(2);
    PlayerP::OnTrigger.Invoke();
    engine.RunFrames(2);
    EXPECT_FALSE(goo.canMoveToPlayer);
    PlacePlayer(FarInside);
    engine.RunFrames(180);
    EXPECT_TRUE(Asleep(goo));
}

TEST_F(GooTest, AShieldedPlayerIsNeitherHuntedNorSwallowed) {
    GooBot& goo = AddGoo();
    player->ToggleShield(true);
    PlacePlayer(FarInside);
    engine.RunFrames(2);
    PlayerP::OnTrigger.Invoke();
    RunGameSeconds(goo.TimeToCatch + 1.f);
    EXPECT_TRUE(Asleep(goo));

    // Woken by closeness, it still leaves a shielded player alone, even within reach.
    PlacePlayer(BedAt + Vector3{0.f, 0.f, -goo.AttackRange * 0.5f});
    RunUntil([&] { return Chasing(goo); }, 10);
    engine.RunFrames(120);
    EXPECT_TRUE(player->IsAlive());
    EXPECT_TRUE(player->IsActivated());
}

// Leaving the lair, or a replay from the room's start, sends it home to sleep.
TEST_F(GooTest, WithThePlayerGoneItSlidesHomeAndFallsAsleepNearItsBed) {
    GooBot& goo = AddGoo();
    // Hunted by the alarm, the player is swallowed farther from the bed than the goo sleeps.
    PlacePlayer(FarInside);
    engine.RunFrames(2);
    PlayerP::OnTrigger.Invoke();
    RunUntil([&] { return !player->IsAlive(); }, 900);
    RunUntil([&] { return player->IsActivated(); }, 60);
    EXPECT_GT(glm::distance(goo.transform().Position(), BedAt), GooBot::SleepDistance);

    Replay(Outside);
    RunUntil([&] { return Asleep(goo); }, 600);
    EXPECT_LT(glm::distance(goo.transform().Position(), BedAt), GooBot::SleepDistance);
    EXPECT_TRUE(player->IsAlive());
    engine.RunFrames(120);
    EXPECT_TRUE(Asleep(goo));
}

}  // namespace
