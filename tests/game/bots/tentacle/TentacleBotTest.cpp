#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/bots/tentacle/ChaseStateTentacle.h"
#include "game/bots/tentacle/IdleStateTentacle.h"
#include "game/bots/tentacle/TentacleBot.h"
#include "game/player/PlayerP.h"
#include "game/player/presentation/CharacterAnimatorP.h"
#include "game/player/presentation/CharacterModelP.h"
#include "tests/game/bots/support/BotArena.h"

namespace {

using engine::Vector3;

constexpr const char* kTentacle = "Prefabs/Bots/Tentacle";
constexpr const char* kWarning = "Prefabs/Bots/TentacleWarning";

// A tentacle of the game's content 6 m ahead of the player, facing them (its zone reaches from 1.5 m
// behind it to 5 m in front, 3 m to each side). The player is inside the zone, out of reach, at `Safe`.
class TentacleTest : public BotArena {
  protected:
    static constexpr Vector3 At{0.f, 0.f, 6.f};
    static constexpr Vector3 Safe{0.f, 0.f, 3.5f};

    TentacleBot& AddTentacle() {
        TentacleBot& tentacle = Spawn<TentacleBot>(kTentacle, At, 180.f);
        engine.RunFrames(2);
        return tentacle;
    }
    static bool Awake(const TentacleBot& tentacle) {
        return tentacle.stateMachine->IsInState<ChaseStateTentacle>();
    }

    // Game times at which a new warning mark appeared, over `seconds`.
    std::vector<float> WarningsOver(float seconds) {
        std::vector<float> times;
        size_t shown = InUse(kWarning).size();
        const float until = Now() + seconds;
        while (Now() < until) {
            engine.Tick();
            const size_t now = InUse(kWarning).size();
            if (now > shown) times.push_back(Now());
            shown = now;
        }
        return times;
    }
};

TEST_F(TentacleTest, KillsAPlayerInItsZoneOnlyWithinReachAndStrikesAfterAWarning) {
    TentacleBot& tentacle = AddTentacle();
    ASSERT_GT(glm::distance(Safe, At), tentacle.AttackRange);
    Place(Safe);
    engine.RunFrames(2);
    ASSERT_TRUE(Awake(tentacle));

    const std::vector<float> warnings = WarningsOver(2.f * tentacle.timeExplode);
    EXPECT_GE(warnings.size(), 2u) << "it strikes every few seconds";
    EXPECT_TRUE(player->IsAlive()) << "a strike is a warning and an animation: out of reach, nobody dies";

    // A strike: the mark at the strike point first, the slam half a second of real time later.
    CharacterAnimatorP& animator = *tentacle.Model->Animator();
    const size_t shown = InUse(kWarning).size();
    ASSERT_TRUE(RunUntil([&] { return InUse(kWarning).size() > shown; }, 600));
    EXPECT_LT(glm::distance(InUse(kWarning).back()->transform().Position(), tentacle.point->Position()),
              0.01f);
    EXPECT_FALSE(animator.IsDoingAction);
    const float warned = engine::Time::RealTime();
    ASSERT_TRUE(RunUntil([&] { return animator.IsDoingAction; }, 120));
    EXPECT_NEAR(engine::Time::RealTime() - warned, TentacleBot::StrikeDelay, 1.5f / 60.f);

    Place(At + Vector3{0.f, 0.f, -(tentacle.AttackRange - 0.3f)});
    EXPECT_TRUE(RunUntil([&] { return !player->IsAlive(); }, 3))
        << "within reach the player dies on the next tick";
}

TEST_F(TentacleTest, StrikesComeSoonerThanOneDrawPerWaitWouldBringThem) {
    TentacleBot& tentacle = AddTentacle();
    Place(Safe);
    const std::vector<float> warnings = WarningsOver(120.f);
    ASSERT_GE(warnings.size(), 10u);
    std::vector<float> gaps;
    for (size_t i = 1; i < warnings.size(); ++i)
        gaps.push_back(warnings[i] - warnings[i - 1]);
    // The slam restarts the wait, StrikeDelay after its warning and before its action lock ends.
    const float slamAfter = TentacleBot::StrikeDelay;
    const float slamBy = TentacleBot::StrikeDelay + tentacle.Model->Animator()->actionTime[0];
    for (const float gap : gaps) {
        EXPECT_GT(gap, slamAfter + TentacleBot::MinStrikeDelay);
        EXPECT_LT(gap, slamBy + tentacle.timeExplode + 1.f / 30.f);
    }
    // One draw per wait would average the middle of the range; a draw per tick falls well below it.
    const float mean = std::accumulate(gaps.begin(), gaps.end(), 0.f) / static_cast<float>(gaps.size());
    EXPECT_LT(mean, slamAfter + (TentacleBot::MinStrikeDelay + tentacle.timeExplode) / 2.f);
}

TEST_F(TentacleTest, RestsAsSoonAsThePlayerLeavesAndWakesAgainAfterTheRevival) {
    TentacleBot& tentacle = AddTentacle();
    Place(Safe);
    engine.RunFrames(2);
    ASSERT_TRUE(Awake(tentacle));

    Place({0.f, 0.f, -4.f});
    engine.RunFrames(2);
    EXPECT_FALSE(Awake(tentacle)) << "idle as soon as the player is out of the zone";
    EXPECT_TRUE(WarningsOver(3.f * tentacle.timeExplode).empty()) << "a resting tentacle does not strike";

    // Caught within reach, the player is revived at the start, out of the zone: the tentacle rests.
    Place(At + Vector3{0.f, 0.f, -1.f});
    ASSERT_TRUE(RunUntil([&] { return !player->IsAlive(); }, 10));
    Place({0.f, 0.f, -4.f});
    player->Revive();
    engine.RunFrames(2);
    EXPECT_FALSE(Awake(tentacle));
    EXPECT_TRUE(player->IsAlive());

    Place(Safe);
    engine.RunFrames(2);
    EXPECT_TRUE(Awake(tentacle)) << "the next visit wakes it";
}

}  // namespace
