#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshSource.h"
#include "game/bots/bomber/BomberBot.h"
#include "game/bots/bomber/BomberChaseState.h"
#include "game/bots/bomber/BomberIdle.h"
#include "game/player/PlayerP.h"
#include "tests/game/bots/support/BotArena.h"

namespace {

using engine::Vector3;

constexpr const char* kBomber = "Prefabs/Bots/Bomber";
constexpr const char* kBlast = "Prefabs/Bots/BomberBlast";

// A bomber of the game's content standing 8 m ahead of the player, facing them. Its zone reaches 4.5 m
// around its post, so a player (0.5 m round) at z = 2.5 is outside it and at z = 4.5 inside.
class BomberTest : public BotArena {
  protected:
    // Metres: an agent stands on the mesh, which lies up to a voxel above the floor it was built from.
    static constexpr float PostTolerance = 0.15f;

    // A block 2 m high that the bomber cannot climb, its top walkable, around z = 1: a player on it is out
    // of reach of a bomber at its foot.
    void AddBlock() {
        engine::GameObject& block = Box("Block", {0.f, 1.f, 1.f}, {3.f, 2.f, 4.f})->gameObject();
        block.AddComponent<engine::NavMeshSource>()->size = {3.f, 2.f, 4.f};
    }
    BomberBot& AddBomber(const Vector3& at = {0.f, 0.f, 8.f}) {
        BomberBot& bomber = Spawn<BomberBot>(kBomber, at, 180.f);
        engine.RunFrames(2);
        return bomber;
    }
    static bool Idle(const BomberBot& bomber) { return bomber.stateMachine->IsInState<BomberIdle>(); }
    static bool Running(const BomberBot& bomber) {
        return bomber.stateMachine->IsInState<BomberChaseState>();
    }
    static bool FuseBurning(const BomberBot& bomber) { return bomber.fuseSpark->ActiveSelf(); }
    static Vector3 Post(const BomberBot& bomber) { return bomber.waitPoint->Position(); }
};

TEST_F(BomberTest, WakesWhenThePlayerComesNearRunsAtThemAndBlowsUpWithThemOnReaching) {
    BomberBot& bomber = AddBomber();
    Place({0.f, 0.f, 2.5f});
    engine.RunFrames(60);
    EXPECT_TRUE(Idle(bomber)) << "a player outside the zone is not noticed";
    EXPECT_FALSE(FuseBurning(bomber));
    EXPECT_LT(glm::distance(bomber.transform().Position(), Post(bomber)), PostTolerance)
        << "it stays at its post";

    Place({0.f, 0.f, 4.5f});
    engine.RunFrames(2);
    ASSERT_TRUE(Running(bomber));
    EXPECT_TRUE(FuseBurning(bomber)) << "the fuse sparks as the run starts";
    EXPECT_GE(Sounding(), 1) << "its voice on noticing the player";
    const float lit = Now();

    ASSERT_TRUE(RunUntil([&] { return !bomber.gameObject().ActiveSelf(); }, 600));
    EXPECT_LT(Now() - lit, bomber.TimeExplode) << "it reached the player before its fuse ran out";
    EXPECT_FALSE(player->IsAlive());
    EXPECT_EQ(player->Deaths(), 1);
    ASSERT_EQ(InUse(kBlast).size(), 1u);
    EXPECT_NEAR(glm::distance(InUse(kBlast).front()->transform().Position(), bomber.explodePoint->Position()),
                0.f, 0.01f);
    EXPECT_LT(glm::distance(bomber.transform().Position(), player->transform().Position()),
              bomber.AttackRange + 0.2f);
}

TEST_F(BomberTest, KeepsRunningAtAPlayerWhoLeftItsZoneUntilItsFuseRunsOutAndThenHarmsNobody) {
    // The player stands on the block: the bomber reaches its foot and waits there, fuse burning.
    AddBlock();
    BomberBot& bomber = AddBomber({0.f, 0.f, 6.f});
    Place({0.f, 2.f, 2.5f});
    ASSERT_TRUE(RunUntil([&] { return Running(bomber); }, 60));
    const float lit = Now();
    engine.RunFrames(30);

    Place({0.f, 2.f, 0.f});
    EXPECT_FALSE(bomber.ChasePlayer) << "the player is out of the zone";
    engine.RunFrames(2);
    EXPECT_TRUE(Running(bomber)) << "it keeps running at the player it noticed";

    ASSERT_TRUE(RunUntil([&] { return !bomber.gameObject().ActiveSelf(); }, 600));
    EXPECT_NEAR(Now() - lit, bomber.TimeExplode, 2.f / 60.f);
    EXPECT_TRUE(player->IsAlive()) << "a fuse that runs out harms nobody";
    EXPECT_EQ(InUse(kBlast).size(), 1u);

    engine.RunFrames(600);
    EXPECT_FALSE(bomber.gameObject().ActiveSelf()) << "gone until the player's next revival";
}

TEST_F(BomberTest, TheRevivalBringsEveryBomberBackIdleAndAtItsPostOnceItHasRun) {
    // One blows up with the player; another has never run but stands off its post (moved by hand).
    BomberBot& runner = AddBomber({0.f, 0.f, 7.f});
    BomberBot& sleeper = AddBomber({12.f, 0.f, 7.f});
    sleeper.transform().SetPosition({13.f, 0.f, 7.f});
    const Vector3 sleeperAt = sleeper.transform().Position();
    Place({0.f, 0.f, 4.f});
    ASSERT_TRUE(RunUntil([&] { return !player->IsAlive(); }, 600));
    ASSERT_FALSE(runner.gameObject().ActiveSelf());

    Place({0.f, 0.f, -6.f});
    player->Revive();
    engine.RunFrames(2);
    EXPECT_TRUE(runner.gameObject().ActiveSelf());
    EXPECT_TRUE(Idle(runner));
    EXPECT_FALSE(FuseBurning(runner));
    EXPECT_LT(glm::distance(runner.transform().Position(), Post(runner)), PostTolerance)
        << "warped back to its post";
    EXPECT_TRUE(Idle(sleeper));
    EXPECT_EQ(sleeper.transform().Position(), sleeperAt) << "a bomber whose agent never ran is not warped";

    // It is a bomber again: the next visit wakes it.
    Place({0.f, 0.f, 4.f});
    EXPECT_TRUE(RunUntil([&] { return Running(runner); }, 60));
}

TEST_F(BomberTest, ARevivalMidRunStopsTheRunAndSendsTheBomberHome) {
    AddBlock();
    BomberBot& bomber = AddBomber({0.f, 0.f, 6.f});
    Place({0.f, 2.f, 2.5f});
    ASSERT_TRUE(RunUntil([&] { return Running(bomber); }, 60));
    engine.RunFrames(60);
    ASSERT_GT(glm::distance(bomber.transform().Position(), Post(bomber)), 1.f) << "it has left its post";

    Place({0.f, 0.f, -6.f});
    player->Revive();
    engine.RunFrames(2);
    EXPECT_TRUE(Idle(bomber));
    EXPECT_FALSE(FuseBurning(bomber));
    EXPECT_LT(glm::distance(bomber.transform().Position(), Post(bomber)), PostTolerance);
    engine.RunFrames(static_cast<int>(bomber.TimeExplode * 60.f) + 30);
    EXPECT_TRUE(bomber.gameObject().ActiveSelf()) << "the fuse went out with the run";
}

}  // namespace
