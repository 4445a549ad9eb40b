/*
 * Puts a planter and the player in an arena, steps the game frame by frame and recognises shots by
 * comparing which pooled seeds are in use. The tests follow a seed from the muzzle to the player:
 * firing rhythm, catch, carry, death, and the cases where it passes through. A catch shows as the
 * player being deactivated and parented under the seed. Tests that stand the player in the lane
 * assign the planter first, since the lane's height and start are read from its muzzle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/bots/planter/BulletPlant.h"
#include "game/bots/planter/ChaseStatePlanter.h"
#include "game/bots/planter/IdleStatePlanter.h"
#include "game/bots/planter/PlanterBot.h"
#include "game/player/PlayerP.h"
#include "tests/game/bots/support/BotArena.h"

namespace {

using engine::Vector3;

constexpr const char* kPlanter = "Prefabs/Bots/Planter";
constexpr const char* kSeed = "Prefabs/Bots/PlanterSeed";
constexpr const char* kPuff = "Prefabs/Bots/PlanterPuff";

// A planter of the game's content at the origin's side, its muzzle along +x: its seeds fly over the lane
// z = 0. The player starts beside the lane, inside the planter's zone.
class PlanterTest : public BotArena {
  protected:
    static constexpr Vector3 At{-6.f, 0.f, 0.f};
    // Three metres off the lane, so seeds flying along z = 0 go by while the player still wakes
    // the planter.
    static constexpr Vector3 Aside{-2.f, 0.f, 3.f};

    PlanterBot& AddPlanter() {
        PlanterBot& planter = Spawn<PlanterBot>(kPlanter, At, 90.f);
        engine.RunFrames(2);
        return planter;
    }
    static bool Awake(const PlanterBot& planter) {
        return planter.stateMachine->IsInState<ChaseStatePlanter>();
    }
    // A null seed means that no shot was seen.
    struct Shot {
        VornExtension::RecylableObject* seed = nullptr;
        float time = 0.f;  // game seconds
    };
    // The seeds spat during the frames of the next `seconds`, frame by frame: a seed back in its pool may
    // be handed out again.
    std::vector<Shot> ShotsOver(float seconds) {
        std::vector<Shot> shots;
        // Seeds already in flight when the count starts are not counted as shots.
        std::vector<VornExtension::RecylableObject*> flying = InUse(kSeed);
        // Rounded rather than truncated, so that a float product just under a whole number does
        // not lose a frame: 1/60 s must give one frame.
        for (long frames = std::lround(seconds * 60.f); frames > 0; --frames) {
            engine.Tick();
            const std::vector<VornExtension::RecylableObject*> now = InUse(kSeed);
            for (auto* seed : now)
                if (std::find(flying.begin(), flying.end(), seed) == flying.end())
                    shots.push_back({seed, Now()});
            // Comparing with the previous frame alone lets a seed that was recycled and later spat
            // again count as a new shot.
            flying = now;
        }
        return shots;
    }
    // The next seed spat, within `seconds`; none when no seed came.
    Shot NextShot(float seconds = 10.f) {
        // Going one frame at a time hands the seed back on the frame it appears, while it is still
        // near the muzzle.
        for (long frames = std::lround(seconds * 60.f); frames > 0; --frames) {
            const std::vector<Shot> shots = ShotsOver(1.f / 60.f);
            if (!shots.empty()) return shots.front();
        }
        return {};
    }
    // Stands the player in the lane `x` metres along it.
    void StandInLane(float x) {
        // Reads the muzzle, so the planter must be assigned before this is called.
        const float laneHeight = planter->explorepoint->Position().y;
        Place({x, 0.f, 0.f});
        ASSERT_LT(laneHeight, PlayerWorld::Height) << "the seeds fly at the height of the player's body";
    }
    engine::Transform* SeedOf(const PlayerP& caught) const { return caught.transform().Parent(); }

    // Set by each test, after any placement of the player that has to come before the spawn.
    PlanterBot* planter = nullptr;
};

TEST_F(PlanterTest, OnceAwakeItSpitsASeedAlongItsMuzzleEveryTimeExplodeSecondsAndNeverRests) {
    // Out of the zone before the planter exists, because spawning it already runs two frames in
    // which it could wake.
    Place({0.f, 0.f, -12.f});
    planter = &AddPlanter();
    EXPECT_TRUE(ShotsOver(5.f).empty()) << "asleep until the player is in its zone";
    Place(Aside);
    engine.RunFrames(2);
    ASSERT_TRUE(Awake(*planter));

    // Exactly three shots fit in three periods plus a second only while a period is longer than
    // that second.
    const std::vector<Shot> shots = ShotsOver(3.f * planter->timeExplode + 1.f);
    ASSERT_EQ(shots.size(), 3u);
    for (size_t i = 1; i < shots.size(); ++i)
        EXPECT_NEAR(shots[i].time - shots[i - 1].time, planter->timeExplode, 1.5f / 60.f);
    EXPECT_FALSE(InUse(kPuff).empty()) << "each shot puffs at the muzzle";
    // The latest seed is the one least likely to be back in its pool by now.
    const VornExtension::RecylableObject& seed = *shots.back().seed;
    EXPECT_NEAR(seed.gameObject().GetComponent<engine::Rigidbody>()->Velocity().x, planter->speedBullet,
                0.01f);
    EXPECT_NEAR(seed.transform().Position().z, 0.f, 0.01f) << "along the muzzle's forward axis";
    EXPECT_GT(seed.transform().Position().x, planter->explorepoint->Position().x);

    Place({0.f, 0.f, -12.f});
    engine.RunFrames(2);
    EXPECT_TRUE(Awake(*planter)) << "there is no way back to idle";
    // Two whole periods hold two shots wherever in its cycle the planter is; the extra 0.1 s
    // absorbs frame rounding.
    EXPECT_EQ(ShotsOver(2.f * planter->timeExplode + 0.1f).size(), 2u)
        << "it keeps firing with nobody in its zone";

    // Beside the planter rather than in front of its muzzle, so the death comes from its reach and
    // not from a seed.
    Place(At + Vector3{0.f, 0.f, planter->AttackRange - 0.3f});
    EXPECT_TRUE(RunUntil([&] { return !player->IsAlive(); }, 3)) << "within reach the player dies at once";
}

TEST_F(PlanterTest, ASeedSwallowsTheFreePlayerCarriesThemUpAndKillsThemOnceTheCarryIsOver) {
    planter = &AddPlanter();
    StandInLane(-1.f);
    ASSERT_TRUE(RunUntil([&] { return !player->IsActivated(); }, 600));
    engine.RunFrames(1);
    engine::Transform* seed = SeedOf(*player);
    ASSERT_NE(seed, nullptr);
    ASSERT_NE(seed->gameObject().GetComponentInChildren<BulletPlant>(), nullptr)
        << "the player is inside a seed";
    EXPECT_LT(glm::distance(player->transform().LocalPosition(), BulletPlant::CarryOffset), 0.001f);
    // Read one frame after the catch was noticed; the tolerance of 1.5 frames on the carry time
    // below covers that.
    const float caughtAt = engine::Time::RealTime();
    const float heightAtCatch = player->transform().Position().y;

    RunSeconds(1.f);
    EXPECT_TRUE(player->IsAlive()) << "carried first";
    // One second has passed, so the height gained equals the speed in number.
    EXPECT_NEAR(player->transform().Position().y - heightAtCatch, BulletPlant::RiseSpeed, 0.2f)
        << "rising with the seed";
    // One second of the carry is already used; stopping two frames short of its end keeps the
    // death out of this window.
    EXPECT_TRUE(ShotsOver(BulletPlant::CarrySeconds - 1.f - 2.f / 60.f).empty())
        << "no shot at a held player";
    ASSERT_TRUE(RunUntil([&] { return !player->IsAlive(); }, 120));
    EXPECT_NEAR(engine::Time::RealTime() - caughtAt, BulletPlant::CarrySeconds, 1.5f / 60.f);
    EXPECT_TRUE(player->IsActivated()) << "released once the death is issued";
    const auto& screens = services.Screens();
    EXPECT_NE(std::find(screens.begin(), screens.end(), "Open FlashGUI"), screens.end());
}

TEST_F(PlanterTest, ASeedHoldingThePlayerLivesOnPastItsLifetimeUntilTheDeathAndTheOffer) {
    planter = &AddPlanter();
    // The seed reaches the player just before its lifetime would send it back to its pool.
    const auto* seedTemplate =
        engine::Resources::LoadPrefab(kSeed)->GetComponent<VornExtension::RecylableObject>();
    // Distance flown by 0.3 s before the recycle: at a speed of 10 and a lifetime of 3 s it would
    // be 27 m from the muzzle.
    const float reach = planter->speedBullet * (seedTemplate->timeAutoRecyle - 0.3f);
    // Woken in its zone, the planter keeps firing at the player waiting far down the lane.
    Place(Aside);
    engine.RunFrames(2);
    StandInLane(planter->explorepoint->Position().x + reach);
    ASSERT_TRUE(RunUntil([&] { return !player->IsActivated(); }, 60 * 20));
    // Runs through the carry and the death, and stops 0.1 s before the revive offer is due.
    RunSeconds(BulletPlant::CarrySeconds + PlayerP::OfferDelay - 0.1f);
    EXPECT_TRUE(player->gameObject().ActiveInHierarchy())
        << "the player never goes into the pool with the seed";
    EXPECT_FALSE(player->IsAlive());
}

struct PassCase {
    const char* name;
    bool shielded;  // else dead already
};
// Lets a failing case be reported by its name.
std::ostream& operator<<(std::ostream& out, const PassCase& c) {
    return out << c.name;
}

class PlanterPassTest : public PlanterTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(PlanterPassTest, ASeedPassesThroughThePlayer) {
    planter = &AddPlanter();
    // Close to the muzzle, so that the seed passes before a dead player's revive offer stops the game.
    const float x = planter->explorepoint->Position().x + 1.5f;
    StandInLane(x);
    // A catch would change the parent, so the one from before the shot is kept for comparison.
    engine::Transform* before = player->transform().Parent();
    // The shield or the death comes only after the seed is in the air, so neither has to last
    // through the wait for a shot.
    const Shot shot = NextShot();
    ASSERT_NE(shot.seed, nullptr);
    if (GetParam().shielded) {
        player->ToggleShield(true);
    } else {
        player->Die(true);
    }
    // The player stands 1.5 m from the muzzle, so the seed must get 3 m out, well clear of the
    // body.
    ASSERT_TRUE(RunUntil([&] { return shot.seed->transform().Position().x > x + 1.5f; }, 50))
        << "past the player";
    EXPECT_EQ(player->transform().Parent(), before);
    EXPECT_TRUE(player->IsActivated());
    // The one death in the second case is the test's own; the seed must add none.
    EXPECT_EQ(player->Deaths(), GetParam().shielded ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Planter, PlanterPassTest,
                         ::testing::Values(PassCase{"Shielded", true}, PassCase{"AlreadyDead", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
