/*
 * Follows the bursting wall from the player's entry until its pieces are back in their pool. On
 * entry RayFire holds the player, shows the monster and throws the pieces; the monster's blow
 * releases the player, or a time limit does when no blow comes, and the pieces are cleared later.
 * The tests cover that whole run, visits after it has run, and the release without a blow. Each
 * lets two frames pass between placing the wall and sending the player in.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "extension/RecylableObject.h"
#include "game/bots/anim/CharacterAnimatorBotP.h"
#include "game/bots/scares/RayFire.h"
#include "tests/game/bots/scares/ScaresWorld.h"

namespace {

using RayFireTest = ScaresWorld;

// Every piece passed in must carry a Rigidbody, as the pointer is dereferenced unchecked.
engine::Rigidbody& BodyOf(const VornExtension::RecylableObject& piece) {
    return *piece.gameObject().GetComponent<engine::Rigidbody>();
}

TEST_F(RayFireTest, TheMonsterBurstsThroughHoldingThePlayerUntilItsBlowAndThePiecesGoFiveSecondsLater) {
    engine::GameObject& wall = Place("Prefabs/Bots/RayFireWall");
    auto& burst = Part<RayFire>(wall, "Trigger");
    engine.RunFrames(2);
    ASSERT_FALSE(burst.recylableObjects.empty());
    CharacterAnimatorBotP* monster = burst.monsterBot.Get();
    ASSERT_NE(monster, nullptr);
    EXPECT_FALSE(monster->gameObject().ActiveSelf()) << "hidden behind the wall until the burst";
    for (const auto& piece : burst.recylableObjects)
        EXPECT_TRUE(BodyOf(*piece).isKinematic) << "the wall stands until the burst";

    const float entered = engine::Time::GameTime();
    Enter(wall);
    EXPECT_TRUE(burst.IsHolding());
    EXPECT_FALSE(player->IsActivated());
    EXPECT_EQ(Body().speed, 0.f) << "the player's body freezes";
    EXPECT_TRUE(monster->gameObject().ActiveSelf());
    EXPECT_TRUE(monster->IsDoingAction);
    // The pieces get a few physics steps before their speed is read.
    engine.RunFrames(5);
    int flying = 0;
    for (const auto& piece : burst.recylableObjects) {
        EXPECT_FALSE(BodyOf(*piece).isKinematic);
        if (glm::length(BodyOf(*piece).Velocity()) > 0.1f) ++flying;
    }
    EXPECT_EQ(flying, static_cast<int>(burst.recylableObjects.size())) << "every piece was thrown";

    // Ends as soon as the player is free; the limit of 200 turns a hold that never ends into a
    // failed assertion instead of a hang.
    ASSERT_TRUE(RunUntil([&] { return player->IsActivated(); }, 200));
    const float heldFor = engine::Time::GameTime() - entered;
    EXPECT_LT(heldFor, RayFire::AttackDuration) << "let go at the blow, before the attack's lock runs out";
    EXPECT_FALSE(burst.IsHolding());
    EXPECT_FALSE(monster->gameObject().ActiveSelf()) << "the monster is gone after its blow";
    EXPECT_EQ(Body().speed, 1.f) << "the body moves again with the player";

    // The debris is timed on RealTime(), while the hold above is measured in GameTime(); the two
    // clocks must not be mixed.
    const float released = engine::Time::RealTime();
    // Stops two frames short of the lifetime, where the pieces must still be out, and the three
    // frames after it cross the limit. With a lifetime of 5 and ticks of 0.02, the loop ends at
    // about 4.96 and the pieces are checked again at about 5.02.
    while (engine::Time::RealTime() < released + RayFire::DebrisLifetime - 2 * Frame)
        engine.Tick();
    for (const auto& piece : burst.recylableObjects)
        EXPECT_FALSE(piece->IsInPool()) << "the pieces lie about for five seconds";
    engine.RunFrames(3);
    for (const auto& piece : burst.recylableObjects)
        EXPECT_TRUE(piece->IsInPool()) << "then they are cleared away";
}

TEST_F(RayFireTest, ItRunsOnceNotOnASecondVisitNorAfterARevive) {
    engine::GameObject& wall = Place("Prefabs/Bots/RayFireWall");
    auto& burst = Part<RayFire>(wall, "Trigger");
    engine.RunFrames(2);
    Enter(wall);
    // The first run has to be over before the visits below, or IsHolding() could still report this
    // hold.
    ASSERT_TRUE(RunUntil([&] { return player->IsActivated(); }, 200));
    Leave();

    for (const bool revived : {false, true}) {
        SCOPED_TRACE(revived ? "after a revive" : "second visit");
        if (revived) DieAndRevive();
        Enter(wall);
        EXPECT_FALSE(burst.IsHolding());
        EXPECT_TRUE(player->IsActivated());
        EXPECT_FALSE(burst.monsterBot->gameObject().ActiveSelf());
        Leave();
    }
}

// A monster whose attack carries no blow, or no monster at all, must not hold the player for good.
TEST_F(RayFireTest, ThePlayerIsLetGoWithoutABlow) {
    struct Case {
        const char* name;
        bool keepMonster;
        float heldAtMost;  // game seconds
    };
    for (const Case& c : {Case{"attack without its event", true, RayFire::AttackDuration + 2 * Frame},
                          Case{"no monster", false, 2 * Frame}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject& wall = Place("Prefabs/Bots/RayFireWall");
        auto& burst = Part<RayFire>(wall, "Trigger");
        if (c.keepMonster) {
            // The monster still swings, but its clips have no events.
            burst.monsterBot->animator->controller = nullptr;
        } else {
            burst.monsterBot = {};
        }
        // The monster or its events are taken away before these first frames, so the wall never
        // runs a frame with them.
        engine.RunFrames(2);
        const float entered = engine::Time::GameTime();
        // Multiplying by (1, 0, 1) keeps x and z and sets the height to 0: a trigger at (4, 1.2,
        // 7) puts the player at (4, 0, 7).
        player->SetPosition(Find(wall, "Trigger").transform().Position() * engine::Vector3{1.f, 0.f, 1.f},
                            engine::IdentityRotation);
        // The player is also activated before the burst, so without this wait the next one would
        // succeed at once and prove nothing.
        ASSERT_TRUE(RunUntil([&] { return burst.checkTrigger; }, 10));
        ASSERT_TRUE(RunUntil([&] { return player->IsActivated(); }, 300));
        // The clock starts before the player is moved, so three frames are allowed for the trigger
        // to notice. Without a monster that makes 2 + 3, five frames in all.
        EXPECT_LE(engine::Time::GameTime() - entered, c.heldAtMost + 3 * Frame);
        EXPECT_EQ(Body().speed, 1.f);
        Leave();
        wall.SetActive(false);
    }
}

}  // namespace
