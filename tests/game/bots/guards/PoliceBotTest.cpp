/*
 * Runs a guard bot from its prefab through patrol, notice, chase, catch and standing down. Each
 * test builds the nav mesh, spawns the bot with Guard, then moves the player by hand and advances
 * frames until a state or flag changes. What the zone has noticed is read from ChasePlayer, which
 * is set well before the switch from GuardState to ChaseState, because TimeToCatch has to pass in
 * between. The waits have frame limits, so a bot that does not react fails an assertion instead of
 * hanging the run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/bots/framework/NavmeshAgentCController.h"
#include "game/bots/guards/ChaseState.h"
#include "game/bots/guards/GuardState.h"
#include "game/bots/guards/PoliceBot.h"
#include "tests/game/bots/guards/GuardWorld.h"

namespace {

using engine::Vector3;

class PoliceBotTest : public GuardWorld {
  protected:
    // The two frames let the new bot's components start before a test reads its guardIndex or its
    // state.
    PoliceBot& Guard(const Vector3& at, const std::vector<Vector3>& points = {}) {
        PoliceBot& bot = Spawn<PoliceBot>("Prefabs/Bots/PoliceBot", at, points);
        engine.RunFrames(2);
        return bot;
    }
    static bool Chasing(const PoliceBot& bot) { return bot.stateMachine->IsInState<ChaseState>(); }
    static bool Guarding(const PoliceBot& bot) { return bot.stateMachine->IsInState<GuardState>(); }
    static float Speed(const PoliceBot& bot) { return bot.AgentController->Agent()->speed; }
};

TEST_F(PoliceBotTest, ItWalksItsGuardPointsInOrderRoundAgainAndFacesTheWayEachPointFaces) {
    BuildNavMesh();
    // One round is about 29 m: 12 m along x, then two slanted sides of about 8.5 m each.
    const std::vector<Vector3> points{{-6.f, 0.f, 12.f}, {6.f, 0.f, 12.f}, {0.f, 0.f, 18.f}};
    PoliceBot& bot = Guard({0.f, 0.f, 12.f}, points);
    // A yaw of 90 degrees turns the second point towards +x, the direction the guard's forward is
    // compared with below.
    bot.GuardPoints[1]->SetEulerAngles({0.f, 90.f, 0.f});
    EXPECT_EQ(bot.guardIndex, 0) << "the first point first";

    // Only changes of index are added, so five entries mean one full round plus the first step of
    // the next.
    std::vector<int> visited{bot.guardIndex};
    bool facedSecond = false;
    // At 60 frames a second this allows 40 seconds. If they run out, the comparison of visited
    // after the loop fails.
    for (int frame = 0; frame < 60 * 40 && visited.size() < 5; ++frame) {
        engine.Tick();
        EXPECT_FLOAT_EQ(Speed(bot), bot.speedMoveGuard);
        const GuardState& state = bot.stateMachine->GetState<GuardState>();
        // Standing at the second point, the guard has turned to its way by the time it moves on.
        if (bot.guardIndex == 1 && state.isReachGuardPoint &&
            engine::Time::GameTime() > state.timeReach + bot.TimeChangeGuardPoint - 0.1f)
            facedSecond = engine::AngleBetween(bot.transform().Forward(), engine::Vectors::Right) < 10.f;
        if (bot.guardIndex != visited.back()) {
            // The last entry of visited is still the point just left, so the distance has to be
            // checked before the new index is pushed.
            EXPECT_LT(Flat(bot.transform().Position(), points[static_cast<size_t>(visited.back())]), 1.f)
                << "it moves on only from a reached point";
            visited.push_back(bot.guardIndex);
        }
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_TRUE(facedSecond);
    EXPECT_TRUE(Guarding(bot));
}

TEST_F(PoliceBotTest, APlayerWhoLingersIsChasedCaughtWithTheCameraOnTheGuardAndKilledByTheBlow) {
    BuildNavMesh();
    PoliceBot& bot = Guard({0.f, 0.f, 9.f});
    // Read before the player is moved in, so the zone cannot have noticed them any earlier than
    // this.
    const float entered = engine::Time::GameTime();
    Place({0.f, 0.f, 5.5f});
    ASSERT_TRUE(RunUntil([&] { return bot.ChasePlayer.Get() == player; }, 10))
        << "the zone notices the player";
    EXPECT_GT(Sounding(), 0) << "the guard calls out";

    ASSERT_TRUE(RunUntil([&] { return Chasing(bot); }, 300));
    EXPECT_GT(engine::Time::GameTime(), entered + bot.TimeToCatch) << "not before the catch delay";
    // The speed is read a frame after the switch, once the chase has had a tick to set it.
    engine.Tick();
    EXPECT_FLOAT_EQ(Speed(bot), bot.speedMoveTarget);

    // A dead player also ends the wait, so a kill that skipped the catch phase fails on the checks
    // below instead of running into the limit.
    ASSERT_TRUE(RunUntil([&] { return bot.IsCatching() || !player->IsAlive(); }, 300));
    EXPECT_TRUE(bot.IsInAttackRange(player->transform().Position()));
    EXPECT_TRUE(cameras->IsFollowing(bot.CatchCFT.Get())) << "the camera takes the guard's catch point";
    EXPECT_FLOAT_EQ(cameras->cameras[0]->cameraDistance, bot.CatchCftDistance);
    EXPECT_FALSE(player->IsActivated()) << "held still for the blow";
    EXPECT_TRUE(player->IsAlive()) << "the blow lands at the attack's event, not at once";

    ASSERT_TRUE(RunUntil([&] { return !player->IsAlive(); }, 120));
    // The hold lasts from the catch to the blow: the player is already activated again in the
    // frame in which they are found dead.
    EXPECT_TRUE(player->IsActivated());
    EXPECT_TRUE(services.Opened("FlashGUI"));
    EXPECT_GE(Sounding(), 2) << "the catch clip and the bonk";

    // The player lies dead in the zone: the guard stays put in its chase.
    const Vector3 at = bot.transform().Position();
    engine.RunFrames(120);
    EXPECT_TRUE(Chasing(bot));
    EXPECT_LT(glm::distance(bot.transform().Position(), at), 0.3f);
}

// Two stays of 0.7 of the delay add up to 1.4 delays. If the guard summed time over visits it
// would be chasing at the second check, so still guarding there proves that leaving resets the
// wait.
TEST_F(PoliceBotTest, LeavingBeforeTheDelayIsNeverChasedAndComingBackStartsTheWaitAgain) {
    BuildNavMesh();
    PoliceBot& bot = Guard({0.f, 0.f, 9.f});
    const Vector3 inside{0.f, 0.f, 6.f};
    const Vector3 outside{0.f, 0.f, -10.f};
    Place(inside);
    engine.RunFrames(static_cast<int>(bot.TimeToCatch * 0.7f * 60.f));
    Place(outside);
    engine.RunFrames(10);
    EXPECT_FALSE(bot.ChasePlayer) << "out of the zone";
    engine.RunFrames(180);
    EXPECT_TRUE(Guarding(bot));

    Place(inside);
    engine.RunFrames(static_cast<int>(bot.TimeToCatch * 0.7f * 60.f));
    EXPECT_TRUE(Guarding(bot)) << "the wait began again on entering";
    ASSERT_TRUE(RunUntil([&] { return Chasing(bot); }, 120));
}

TEST_F(PoliceBotTest, AShieldedPlayerOrOneAboveTheMeshIsLeftAlone) {
    // A plinth the mesh does not cover, its top 2.5 m up, inside the guard's zone.
    Box("Plinth", {0.f, 1.25f, 6.f}, {2.f, 2.5f, 2.f});
    // Built after the plinth is placed, so that the mesh leaves its footprint out.
    BuildNavMesh();
    struct Case {
        const char* name;
        Vector3 at;
        bool shield;
    };
    for (const Case& c :
         {Case{"shielded", {2.5f, 0.f, 6.5f}, true}, Case{"on the plinth", {0.f, 2.55f, 6.f}, false}}) {
        SCOPED_TRACE(c.name);
        PoliceBot& bot = Guard({0.f, 0.f, 9.f});
        player->ToggleShield(c.shield);
        Place(c.at);
        engine.RunFrames(60 * 4);
        // The zone does notice the player in both cases, so what keeps the guard at its post is
        // the test for starting a chase.
        EXPECT_EQ(bot.ChasePlayer.Get(), player);
        EXPECT_TRUE(Guarding(bot));
        EXPECT_TRUE(player->IsAlive());
        // The player leaves before the shield comes off, so they are not exposed inside the zone.
        // The guard is then switched off because the next case spawns another on the same spot in
        // the same world.
        Place({0.f, 0.f, -20.f});
        player->ToggleShield(false);
        bot.gameObject().SetActive(false);
        engine.RunFrames(5);
    }
}

TEST_F(PoliceBotTest, AGuardThatGivesUpWalksToItsNextPointAtChaseSpeed) {
    BuildNavMesh();
    const std::vector<Vector3> points{{0.f, 0.f, 10.f}, {7.f, 0.f, 10.f}};
    PoliceBot& bot = Guard({0.f, 0.f, 10.f}, points);
    Place({0.f, 0.f, 6.5f});
    ASSERT_TRUE(RunUntil([&] { return Chasing(bot); }, 300));
    engine.RunFrames(10);
    Place({0.f, 0.f, -15.f});
    ASSERT_TRUE(RunUntil([&] { return Guarding(bot); }, 30)) << "the player left: back to guarding";
    // The chase speed outlives the chase and is dropped only on reaching a guard point, as the
    // check after the arrival shows.
    EXPECT_FLOAT_EQ(Speed(bot), bot.speedMoveTarget);
    const GuardState& state = bot.stateMachine->GetState<GuardState>();
    ASSERT_TRUE(RunUntil([&] { return state.isReachGuardPoint; }, 600));
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(Speed(bot), bot.speedMoveGuard) << "the patrol pace comes back at the point";
}

TEST_F(PoliceBotTest, ARevivedPlayerGetsTheWholeCatchDelayAgain) {
    BuildNavMesh();
    PoliceBot& bot = Guard({0.f, 0.f, 9.f});
    Place({0.f, 0.f, 6.f});
    ASSERT_TRUE(RunUntil([&] { return !player->IsAlive(); }, 900));
    // The delay is measured in game time, so the screens opened by the death must be closed before
    // the clock is read.
    CloseOffers();

    player->Revive();
    const float revived = engine::Time::GameTime();
    // Once its blow is over the guard stands down: a living player in the zone, but the wait starts over.
    ASSERT_TRUE(RunUntil([&] { return Guarding(bot); }, 120));
    // The two time checks bracket the restart: the guard is back on guard before one delay has
    // passed since the revival, and chases again only after it.
    EXPECT_LT(engine::Time::GameTime(), revived + bot.TimeToCatch);
    EXPECT_TRUE(player->IsAlive());
    ASSERT_TRUE(RunUntil([&] { return Chasing(bot); }, 300));
    EXPECT_GT(engine::Time::GameTime(), revived + bot.TimeToCatch);
}

TEST_F(PoliceBotTest, TheHeadTurnsToThePlayerInTheZoneAndBackToRestWhenTheyLeave) {
    BuildNavMesh();
    PoliceBot& bot = Guard({0.f, 0.f, 9.f});
    // A delay far longer than the test keeps the guard from chasing, so only the turning of the
    // head is measured.
    bot.TimeToCatch = 100.f;
    Place({3.f, 0.f, 7.f});
    engine.RunFrames(60);
    const engine::Transform& head = *bot.Head;
    const Vector3 towards = glm::normalize(player->transform().Position() - head.Position());
    // The look point sits lookDistance from the head on the line to the player, and the head is
    // then aimed along that line.
    EXPECT_LT(glm::distance(bot.LookPoint->Position(), head.Position() + towards * bot.lookDistance), 0.1f);
    EXPECT_LT(engine::AngleBetween(head.Forward(), towards), 2.f);

    Place({0.f, 0.f, -20.f});
    engine.RunFrames(60);
    // At rest the look point is 2 m up and 3 m ahead in its parent's space, so it is compared by
    // local position.
    EXPECT_LT(glm::distance(bot.LookPoint->LocalPosition(), Vector3(0.f, 2.f, 3.f)), 0.05f);
    EXPECT_LT(engine::AngleBetween(head.Forward(), bot.LookPoint->Position() - head.Position()), 2.f);
}

}  // namespace
