#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/Time.h"
#include "extension/AnimationEventTrigger.h"
#include "game/data/SkinDataP.h"
#include "game/flow/Services.h"
#include "game/player/presentation/ActionType.h"
#include "tests/game/bots/monster/MonsterWorld.h"

namespace {

// The action lock of the Click action, in game seconds.
constexpr float ClickLockSeconds = 1.f;

class MonsterHandOverTest : public ::testing::Test, public MonsterWorld {};

struct BusyCase {
    const char* name;
    // Makes the player unable to act when it arrives; returns how to end that.
    std::function<std::function<void()>(MonsterWorld&)> busy;
};
void PrintTo(const BusyCase& c, std::ostream* os) {
    *os << c.name;
}

class MonsterBusyPlayerTest : public MonsterHandOverTest, public ::testing::WithParamInterface<BusyCase> {};

// The hand-over needs the player's action; a player who cannot act is left alone until it can, so the
// monster is never left waiting for an action that did not start.
TEST_P(MonsterBusyPlayerTest, APlayerWhoCannotActStartsNothingAndIsFedOnceItCan) {
    engine.Tick();
    Give("item_fish");
    Approach();
    const std::function<void()> release = GetParam().busy(*this);
    RunSeconds(0.5);
    EXPECT_FALSE(monster->isEating);
    EXPECT_EQ(ItemOf("item_fish")->Quantity(), 1);
    if (release) release();
    ASSERT_TRUE(RunUntil([] { return Monster::IsEaten("item_fish"); }, 240));
    EXPECT_EQ(ItemOf("item_fish")->Quantity(), 0);
}

// Each way leaves the player unable to act and gives back how to end it.
std::function<void()> InAnotherAction(MonsterWorld& world) {
    world.player->Action(ActionType::Click, nullptr);
    return {};
}
std::function<void()> ClimbingALedge(MonsterWorld& world) {
    world.player->IsClimbing = true;
    return [&world] { world.player->IsClimbing = false; };
}
std::function<void()> Dead(MonsterWorld& world) {
    world.player->Die(true);
    // The revive offer opens and its video is watched: the offer closes, game time runs again and the player
    // lives.
    return [&world] {
        world.RunSeconds(PlayerP::OfferDelay);
        Services::CloseScreen("ReviveGUI");
        world.player->Revive();
    };
}

INSTANTIATE_TEST_SUITE_P(Ways, MonsterBusyPlayerTest,
                         ::testing::Values(BusyCase{"InAnotherAction", InAnotherAction},
                                           BusyCase{"ClimbingALedge", ClimbingALedge},
                                           BusyCase{"Dead", Dead}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonsterHandOverTest, AnActionThatEndsWithoutItsMomentFreesTheMonsterAndTheFoodIsHandedOverAgain) {
    engine.Tick();
    Give("item_fish");
    Approach();
    ASSERT_TRUE(RunUntil([&] { return monster->IsHandingOver(); }, 60));
    // A new skin mid-action: the old model goes back to its pool with the action's moment still to come.
    graphic->ChangeModel(engine::Resources::LoadAsset<SkinDataP>("Datas/Skins/Mint").get());
    Leave();
    ASSERT_TRUE(RunUntil([&] { return !monster->isEating; }, 5)) << "released at once";
    EXPECT_FALSE(Monster::IsEaten("item_fish"));
    EXPECT_EQ(ItemOf("item_fish")->Quantity(), 1) << "the food is still the player's";
    RunSeconds(1.0);
    EXPECT_FALSE(monster->isEating) << "out of reach nothing starts";
    Approach();
    ASSERT_TRUE(RunUntil([] { return Monster::IsEaten("item_fish"); }, 240)) << "the next visit feeds it";
    EXPECT_EQ(ItemOf("item_fish")->Quantity(), 0);
}

TEST_F(MonsterHandOverTest, AFoodThatCannotBeHeldIsEatenStraightFromTheStockAndReported) {
    ItemOf("item_cheese")->Holdable = false;
    const auto problems = monster->ContentProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems.front().field, "foods/1");
    EXPECT_NE(problems.front().message.find("item_cheese"), std::string::npos);
    engine.Tick();
    Give("item_cheese");
    Approach();
    ASSERT_TRUE(RunUntil([&] { return monster->isEating; }, 60));
    EXPECT_EQ(Held(), nullptr) << "nothing to fly";
    ASSERT_TRUE(RunUntil([] { return Monster::IsEaten("item_cheese"); }, 120));
    EXPECT_EQ(ItemOf("item_cheese")->Quantity(), 0);
    ASSERT_TRUE(RunUntil([&] { return !monster->isEating; }, 300));
    EXPECT_EQ(Ticked(), (std::vector<std::string>{"item_cheese"}));
    EXPECT_NEAR(Scale(), GrownScale(1), 1e-4f);
}

TEST_F(MonsterHandOverTest, ThePrefabIsPlayableAndAMonsterWithoutItsPiecesSaysWhatIsMissing) {
    EXPECT_TRUE(monster->ContentProblems().empty());
    Monster bare;
    std::vector<std::string> fields;
    for (const auto& problem : bare.ContentProblems())
        fields.push_back(problem.field);
    EXPECT_EQ(fields, (std::vector<std::string>{"foods", "door", "paths", "lastPoint"}));
}

struct AttackCase {
    const char* name;
    // When the clip raises "Hit", in real seconds after the attack starts; negative: never.
    float hitAt;
};
void PrintTo(const AttackCase& c, std::ostream* os) {
    *os << c.name;
}

class MonsterAttackTest : public ::testing::Test,
                          public TestWorld,
                          public ::testing::WithParamInterface<AttackCase> {};

TEST_P(MonsterAttackTest, TheBlowLandsOnceAtTheClipsHitOrAtTheFinishWhenTheClipHasNone) {
    engine::GameObject* model = Object("Model");
    auto* relay = model->AddComponent<VornExtension::AnimationEventTrigger>();
    auto* animator = model->AddComponent<MonsterAnimator>();
    std::vector<float> hits;
    float finishedAt = -1.f;
    const float start = engine::Time::RealTime();
    animator->Attack([&] { hits.push_back(engine::Time::RealTime() - start); },
                     [&] { finishedAt = engine::Time::RealTime() - start; });
    if (GetParam().hitAt >= 0.f) {
        RunSeconds(GetParam().hitAt);
        relay->PatchEvent("Hit");
    }
    ASSERT_TRUE(RunUntil([&] { return finishedAt >= 0.f; }, 120));
    EXPECT_NEAR(finishedAt, MonsterAnimator::attackTime, 0.02f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits.front(), GetParam().hitAt >= 0.f ? GetParam().hitAt : MonsterAnimator::attackTime,
                0.02f);
    relay->PatchEvent("Hit");
    EXPECT_EQ(hits.size(), 1u) << "a later Hit of another clip does nothing";
}

INSTANTIATE_TEST_SUITE_P(Clips, MonsterAttackTest,
                         ::testing::Values(AttackCase{"WithItsHit", 0.4f}, AttackCase{"WithoutAHit", -1.f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
