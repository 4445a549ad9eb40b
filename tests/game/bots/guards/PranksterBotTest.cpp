/*
 * Runs a leaping bot through its hops between guard points and its attack: a mark on the player, a
 * leap onto it and a kill on landing. IsJump covers the attack from the mark to the touchdown,
 * hitVfx holds the mark until take-off, and IsLeaping is true only in flight. The tests watch
 * these flags frame by frame. The catch delay is compared in game time, but the mark's following
 * and the player's release in real time, so the two clocks must not be mixed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "extension/RecylableObject.h"
#include "game/bots/guards/ChaseStatePrankster.h"
#include "game/bots/guards/GuardStatePrankster.h"
#include "game/bots/guards/PranksterBot.h"
#include "tests/game/bots/guards/GuardWorld.h"

namespace {

using engine::Vector3;

class PranksterBotTest : public GuardWorld {
  protected:
    PranksterBot& Prankster(const Vector3& at, const std::vector<Vector3>& points = {}) {
        PranksterBot& bot = Spawn<PranksterBot>("Prefabs/Bots/PranksterBot", at, points);
        engine.RunFrames(2);
        return bot;
    }
    static bool Chasing(const PranksterBot& bot) {
        return bot.stateMachine->IsInState<ChaseStatePrankster>();
    }
    static bool Guarding(const PranksterBot& bot) {
        return bot.stateMachine->IsInState<GuardStatePrankster>();
    }
};

TEST_F(PranksterBotTest, ItHopsFromPointToPointInArcsOfItsGuardHeightAndLandsOnEach) {
    BuildNavMesh();
    const std::vector<Vector3> points{{-4.f, 0.f, 14.f}, {4.f, 0.f, 14.f}};
    PranksterBot& bot = Prankster(points[0], points);
    ASSERT_TRUE(RunUntil([&] { return bot.guardIndex == 1; }, 600));
    const float ground = bot.transform().Position().y;
    float highest = ground;
    // IsLeaping is false both before take-off and after landing. Latching that a leap was seen
    // keeps the wait below from ending before the hop has begun.
    bool rising = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The height is sampled before the flags are tested, so the landing frame is counted
            // too.
            highest = std::max(highest, bot.transform().Position().y);
            rising = rising || bot.IsLeaping();
            return rising && !bot.IsLeaping();
        },
        120));
    // The arc's top is 4 h (t - t²) at t = 1/2, within a frame's step of it.
    EXPECT_NEAR(highest - ground, PranksterBot::GuardLeapHeight, 0.15f);
    EXPECT_LT(Flat(bot.transform().Position(), points[1]), 0.05f) << "the touchdown is on the point";
    EXPECT_NEAR(bot.transform().Position().y, ground, 0.05f)
        << "and on the ground, not a frame short above it";
    ASSERT_TRUE(RunUntil([&] { return bot.guardIndex == 0; }, 600)) << "round again";
}

TEST_F(PranksterBotTest, ItMarksTheLingeringPlayerLetsTheMarkFollowThenLeapsOntoItAndKills) {
    BuildNavMesh();
    PranksterBot& bot = Prankster({0.f, 0.f, 9.f});
    const float entered = engine::Time::GameTime();
    Place({0.f, 0.f, 6.f});
    ASSERT_TRUE(RunUntil([&] { return bot.IsJump; }, 300));
    EXPECT_TRUE(Chasing(bot));
    EXPECT_GT(engine::Time::GameTime(), entered + bot.TimeToCatch);
    const float marked = engine::Time::RealTime();
    // Asserted, not just expected, because the next line dereferences the mark.
    ASSERT_TRUE(bot.hitVfx) << "the mark is out";
    EXPECT_LT(Flat(bot.hitVfx->transform().Position(), player->transform().Position()), 0.2f);

    // The player steps aside; the mark follows until the leap.
    const Vector3 aside{2.f, 0.f, 6.f};
    // The step is 2 m and the tolerance 0.2 m, so a mark left at the old place would fail clearly.
    Place(aside);
    engine.RunFrames(10);
    ASSERT_TRUE(bot.hitVfx);
    EXPECT_LT(Flat(bot.hitVfx->transform().Position(), aside), 0.2f);
    ASSERT_TRUE(RunUntil([&] { return !bot.hitVfx; }, 120)) << "the mark is let go at the leap";
    EXPECT_NEAR(engine::Time::RealTime() - marked, PranksterBot::MarkFollowTime, 1.5f / 60.f)
        << "after one real second of following";

    ASSERT_TRUE(RunUntil([&] { return !player->IsAlive(); }, 120)) << "the landing on the player kills";
    // Measured from where the player stepped to, which shows that the leap aims at the mark's last
    // place and not at its first.
    EXPECT_LT(Flat(bot.transform().Position(), aside), bot.AttackRange);
    EXPECT_TRUE(cameras->IsFollowing(bot.CatchCFT.Get()));
    EXPECT_TRUE(services.Opened("FlashGUI"));
    EXPECT_FALSE(player->IsActivated());
    // The extra 0.05 s is about three frames of slack past the release.
    RunSeconds(0.45);
    EXPECT_TRUE(player->IsActivated()) << "0.4 real seconds later the player may move again";
}

TEST_F(PranksterBotTest, ALeapUnderWayIsFinishedEvenWhenThePlayerHasLeft) {
    BuildNavMesh();
    PranksterBot& bot = Prankster({0.f, 0.f, 9.f});
    Place({0.f, 0.f, 6.f});
    ASSERT_TRUE(RunUntil([&] { return bot.IsJump; }, 300));
    Place({0.f, 0.f, -20.f});
    engine.RunFrames(5);
    EXPECT_FALSE(bot.ChasePlayer);
    // Until the leap is over the prankster stays in its chase and starts nothing new.
    int frames = 0;
    // The 300 frames are a limit of five seconds. The check after the loop tells a finished leap
    // from one that ran into the limit.
    while (bot.IsJump && frames++ < 300) {
        EXPECT_TRUE(Chasing(bot));
        engine.Tick();
    }
    EXPECT_FALSE(bot.IsJump);
    ASSERT_TRUE(RunUntil([&] { return Guarding(bot); }, 5)) << "then back to its round";
    EXPECT_TRUE(player->IsAlive());
}

TEST_F(PranksterBotTest, APlayerItCannotPlaceOnTheMeshDrawsNoMarkUntilTheyStepDown) {
    // The plinth has to stand before the mesh is built, so that its top offers no place to land.
    Box("Plinth", {0.f, 1.25f, 6.f}, {2.f, 2.5f, 2.f});
    BuildNavMesh();
    PranksterBot& bot = Prankster({0.f, 0.f, 9.5f});
    Place({0.f, 2.55f, 6.f});
    engine.RunFrames(60 * 3);
    EXPECT_TRUE(Chasing(bot)) << "the prankster's chase has no mesh test";
    EXPECT_FALSE(bot.IsJump) << "but there is nowhere to land";
    EXPECT_FALSE(bot.hitVfx);
    EXPECT_TRUE(player->IsAlive());

    // Moved down beside the plinth (the move may count as a new entry, restarting the delay).
    Place({2.f, 0.f, 6.5f});
    // The limit is one whole delay plus half a second, in frames. A delay of 2 s, for instance,
    // would give 150.
    ASSERT_TRUE(RunUntil([&] { return bot.IsJump; }, static_cast<int>((bot.TimeToCatch + 0.5f) * 60.f)))
        << "on the floor again the mark comes";
    EXPECT_LT(Flat(bot.hitVfx->transform().Position(), player->transform().Position()), 0.2f);
}

TEST_F(PranksterBotTest, ARevivalCallsOffTheMarkedLeapAndSendsItBackToItsRound) {
    BuildNavMesh();
    PranksterBot& bot = Prankster({0.f, 0.f, 9.f});
    Place({0.f, 0.f, 6.f});
    ASSERT_TRUE(RunUntil([&] { return !player->IsAlive(); }, 600));
    CloseOffers();
    engine.RunFrames(60);
    EXPECT_TRUE(Chasing(bot)) << "a dead player in the zone holds the prankster in its chase";
    EXPECT_FALSE(bot.IsJump) << "with no leap at them";

    player->Revive();
    float revived = engine::Time::GameTime();
    // Two frames are enough to leave the chase, far less than the delay that must pass before the
    // next mark.
    engine.RunFrames(2);
    EXPECT_TRUE(Guarding(bot));
    ASSERT_TRUE(RunUntil([&] { return bot.IsJump; }, 300));
    EXPECT_GT(engine::Time::GameTime(), revived + bot.TimeToCatch) << "the whole delay again";

    // Revived again while its mark is out: the mark goes back to its pool and no leap follows.
    VornExtension::RecylableObject* mark = bot.hitVfx.Get();
    ASSERT_NE(mark, nullptr);
    player->Revive();
    revived = engine::Time::GameTime();
    // No frame runs between the revival and these checks, so the leap has to be called off within
    // the call to Revive itself.
    EXPECT_TRUE(mark->IsInPool());
    EXPECT_FALSE(bot.IsJump);
    EXPECT_TRUE(Guarding(bot));
    // Stopping at 0.8 of the delay leaves no time for a new mark, so a leap seen here could only
    // be the cancelled one.
    engine.RunFrames(static_cast<int>(bot.TimeToCatch * 0.8f * 60.f));
    EXPECT_FALSE(bot.IsLeaping());
    EXPECT_TRUE(player->IsAlive());
}

}  // namespace
