/*
 * Follows a monster that wants three foods, grows with each, and once full walks a path, smashes a
 * door and rests. What it has eaten is saved in the preferences, so a new MonsterWorld on the same
 * store resumes from there. Within a world a test stocks food with Give, brings the player near
 * with Approach and runs frames. The food then goes to the hand, flies to the mouth, is saved as
 * eaten at the swallow and is ticked off after chewing. isEating stays true along that whole way,
 * which keeps the foods one at a time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/items/Item.h"
#include "tests/game/bots/monster/MonsterWorld.h"

using engine::Vector3;

namespace {

using Ids = std::vector<std::string>;

// The monster's Animator, as the model's state machine sees it.
int AnimatorState(const MonsterWorld& world) {
    // Reading the model's own parameter shows that the state really reached it, which the
    // monster's State() alone would not. It is compared with the enum cast to int.
    return world.monster->animator->animator->GetInteger("State");
}

// A plain TEST without a fixture, because it builds three worlds in turn over one store, each
// standing for a launch of the game.
TEST(MonsterRelaunchTest, FedOverTwoLaunchesItSmashesItsDoorAndLaterLaunchesFindItResting) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "MonsterRelaunch";
    // Food saved by an earlier run would make the first launch start partly fed, so the folder is
    // cleared first.
    std::filesystem::remove_all(folder);
    const std::filesystem::path store = folder / "prefs.db";
    Vector3 start{0.f};
    {
        // The block ends this world before the next one opens the same store, so only what was
        // saved carries over.
        MonsterWorld launch(store);
        launch.engine.Tick();
        start = launch.Body().Position();
        EXPECT_EQ(launch.monster->icons.size(), 3u);
        EXPECT_TRUE(launch.Ticked().empty());
        EXPECT_EQ(launch.State(), MonsterAnimationState::Hungry);
        launch.Give("item_fish");
        launch.Give("item_cheese");
        launch.Approach();
        // A food counts as eaten from the swallow, while the chewing goes on. Waiting for isEating
        // to clear as well lets the tick and the growth finish before they are checked.
        ASSERT_TRUE(launch.RunUntil(
            [&] { return Monster::IsEaten("item_cheese") && !launch.monster->isEating; }, 600));
        EXPECT_EQ(launch.Ticked(), (Ids{"item_fish", "item_cheese"}));
        EXPECT_NEAR(launch.Scale(), launch.GrownScale(2), 1e-4f);
        EXPECT_EQ(launch.ItemOf("item_fish")->Quantity(), 0);
        EXPECT_EQ(launch.ItemOf("item_cheese")->Quantity(), 0);
        EXPECT_EQ(launch.State(), MonsterAnimationState::Hungry) << "one food is still wanted";
        EXPECT_EQ(AnimatorState(launch), static_cast<int>(MonsterAnimationState::Hungry));
        EXPECT_TRUE(launch.Door().gameObject().ActiveSelf());
        EXPECT_EQ(launch.Body().Position(), start) << "it waits where it stands";
    }
    {
        MonsterWorld launch(store);
        // A single tick is enough to restore the ticks and the size from the store, with no
        // feeding in this launch yet.
        launch.engine.Tick();
        EXPECT_EQ(launch.Ticked(), (Ids{"item_fish", "item_cheese"})) << "the foods eaten before stay ticked";
        EXPECT_NEAR(launch.Scale(), launch.GrownScale(2), 1e-4f) << "and it keeps its size";
        EXPECT_TRUE(launch.Door().gameObject().ActiveSelf());
        // The third and last food: with it nothing is wanted any more, which sets off the walk to
        // the door.
        launch.Give("item_drumstick");
        launch.Approach();
        ASSERT_TRUE(launch.RunUntil([&] { return !launch.monster->NeedEat(); }, 300));
        ASSERT_TRUE(launch.RunUntil([&] { return !launch.IconsShown(); }, 300));
        EXPECT_NEAR(launch.Scale(), launch.GrownScale(3), 1e-4f) << "the icons go once the pop has settled";
        EXPECT_EQ(launch.Plays(launch.monster->completeSound), 1);
        EXPECT_EQ(launch.State(), MonsterAnimationState::Move);
        const Vector3 pathEnd = launch.monster->paths.back()->Position();
        ASSERT_TRUE(launch.RunUntil([&] { return !launch.Door().gameObject().ActiveSelf(); }, 600));
        // Checked in the very frame the door is found gone, before the monster can walk on to its
        // resting point.
        EXPECT_NEAR(glm::distance(launch.Body().Position(), pathEnd), 0.f, 0.01f)
            << "the door is smashed from the end of the path";
        EXPECT_NE(engine::GameObject::Find("MonsterDoorSplinters(Clone)"), nullptr) << "into splinters";
        ASSERT_TRUE(launch.RunUntil([&] { return launch.State() == MonsterAnimationState::Idle; }, 600));
        EXPECT_NEAR(glm::distance(launch.Body().Position(), launch.RestPoint()), 0.f, 0.01f);
        launch.RunSeconds(1.0);
        // A quaternion and its negative are the same rotation, so the absolute value of the dot
        // product is compared with 1.
        EXPECT_NEAR(std::abs(glm::dot(launch.Body().Rotation(), launch.monster->lastPoint->Rotation())), 1.f,
                    1e-3f)
            << "resting, it faces the way its resting point does";
        // Counted a second time to show that neither the walk nor the rest plays the sound again.
        EXPECT_EQ(launch.Plays(launch.monster->completeSound), 1);
    }
    MonsterWorld later(store);
    later.engine.Tick();
    EXPECT_FALSE(later.monster->NeedEat());
    // After one tick it is already at the resting point, so a fed monster is placed there and does
    // not walk the path again.
    EXPECT_NEAR(glm::distance(later.Body().Position(), later.RestPoint()), 0.f, 1e-4f);
    EXPECT_EQ(later.State(), MonsterAnimationState::Idle);
    EXPECT_FALSE(later.Door().gameObject().ActiveSelf()) << "broken from the start";
    EXPECT_FALSE(later.IconsShown());
    // The list itself is empty here, whereas in the second launch the icons were there and then
    // hidden.
    EXPECT_TRUE(later.monster->icons.empty());
    EXPECT_NEAR(later.Scale(), later.GrownScale(3), 1e-4f);
    EXPECT_EQ(engine::GameObject::Find("MonsterDoorSplinters(Clone)"), nullptr)
        << "without the breaking effect";
}

class MonsterEatingTest : public ::testing::Test, public MonsterWorld {};

TEST_F(MonsterEatingTest, OneFoodAtATimeFliesFromTheHandToTheMouthIsChewedAndGrowsTheMonster) {
    engine.Tick();
    Give("item_fish");
    Give("item_cheese");
    Approach();
    // Nothing of the cheese may start while the fish is under way, however often the player is in reach.
    bool cheeseTouched = false;
    // Each wait below calls this in its condition, so the cheese is looked at every frame. The
    // flag latches, so even a brief change is remembered until the check at the end.
    auto watchCheese = [&] {
        cheeseTouched =
            cheeseTouched || Monster::IsEaten("item_cheese") || ItemOf("item_cheese")->Quantity() != 1;
    };
    ASSERT_TRUE(RunUntil([&] { return monster->isEating; }, 60));
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(Held()->Data->ID, "item_fish") << "the first wanted food in stock is put in the hand";
    EXPECT_FALSE(player->CanAction()) << "the hand-over plays the player's action";
    // The reference is kept because the hand moves on to the cheese while the fish still has to be
    // followed. Held() returns a const item, hence the cast.
    const engine::Ref<Item> fish(const_cast<Item*>(Held()));
    ASSERT_TRUE(RunUntil(
        [&] {
            watchCheese();
            return !monster->IsHandingOver();
        },
        120));
    EXPECT_EQ(fish->transform().Parent(), &monster->transform())
        << "at the action's moment it leaves the hand";
    EXPECT_NE(Held(), fish.Get());
    ASSERT_TRUE(RunUntil(
        [&] {
            watchCheese();
            return Monster::IsEaten("item_fish");
        },
        60));
    // From here to the check that nothing is ticked no frame runs, so all of it belongs to the
    // swallow: the stock drops, the effects and the sound start and the hand is refilled, while
    // the tick is still to come.
    EXPECT_FALSE(fish->gameObject().ActiveSelf()) << "swallowed: back in its pool";
    EXPECT_EQ(ItemOf("item_fish")->Quantity(), 0);
    EXPECT_EQ(State(), MonsterAnimationState::Eat);
    EXPECT_TRUE(monster->eatParicle->ActiveSelf());
    EXPECT_TRUE(monster->loveParticle->IsPlaying());
    EXPECT_EQ(Plays(monster->eatSound), 1);
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(Held()->Data->ID, "item_cheese") << "the next item in stock comes to the hand";
    EXPECT_TRUE(Ticked().empty()) << "ticked once chewed";
    const float swallowedAt = engine::Time::RealTime();
    std::optional<float> tickedAt;
    ASSERT_TRUE(RunUntil(
        [&] {
            watchCheese();
            // Only the first sight of a tick is recorded, as later frames would push the time
            // back.
            if (!tickedAt && !Ticked().empty()) tickedAt = engine::Time::RealTime();
            return !monster->isEating;
        },
        300));
    ASSERT_TRUE(tickedAt.has_value());
    // The tolerance is a little over one frame of 1/60 s, about 0.017 s, since the tick is seen
    // only at whole frames.
    EXPECT_NEAR(*tickedAt - swallowedAt, monster->timeEat, 0.02f);
    EXPECT_EQ(Ticked(), (Ids{"item_fish"}));
    EXPECT_FALSE(monster->eatParicle->ActiveSelf());
    EXPECT_NEAR(Scale(), GrownScale(1), 1e-4f);
    EXPECT_EQ(State(), MonsterAnimationState::Hungry);
    EXPECT_FALSE(cheeseTouched) << "the cheese waited for the fish";
    // The player is not moved again: staying in reach is enough for the next food to start.
    ASSERT_TRUE(RunUntil([] { return Monster::IsEaten("item_cheese"); }, 300)) << "and then it is eaten";
}

TEST_F(MonsterEatingTest, WhatItAteIsSavedUnderTheFoodsIdAndSharedByEveryMonster) {
    EXPECT_EQ(Monster::GetEatenKey("item_fish"), "eaten_by_monster_item_fish");
    engine.Tick();
    EXPECT_EQ(monster->EatCount(), 0);
    // Saved without any feeding, and the monster in the scene counts it at once, with no tick in
    // between.
    Monster::SaveEat("item_cheese");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("eaten_by_monster_item_cheese", 0), 1);
    EXPECT_EQ(monster->EatCount(), 1);
    ASSERT_EQ(monster->NotEatenFoods().size(), 2u);
    // The fish and the drumstick remain, in the monster's own order, so the drumstick is at index
    // 1.
    EXPECT_EQ(monster->NotEatenFoods()[1]->ID, "item_drumstick");
    EXPECT_NEAR(monster->GetSize().y, GrownScale(1), 1e-6f);
}

struct ChoiceCase {
    const char* name;
    Ids stock;
    // Put in the hand before the player comes in reach; empty: nothing.
    std::string held;
    // Saved before the first tick, so the monster starts up with these already eaten.
    Ids eatenBefore;
    // The food handed over; empty: none, the player is ignored.
    std::string eaten;
};
// GoogleTest calls this to print the parameter, so a failure shows the case's name and not the raw
// bytes of the struct.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class MonsterFoodChoiceTest : public ::testing::Test,
                              public MonsterWorld,
                              public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(MonsterFoodChoiceTest, TheHeldWantedFoodComesFirstThenTheFirstWantedFoodInStock) {
    const ChoiceCase& c = GetParam();
    for (const auto& id : c.eatenBefore)
        Monster::SaveEat(id);
    for (const auto& id : c.stock)
        Give(id);
    if (!c.held.empty()) {
        // Asserted because a case about a held food would prove nothing if the hand had stayed
        // empty.
        ASSERT_NE(graphic->TryHold(ItemOf(c.held).get()), nullptr);
    }
    engine.Tick();
    // The choice is asked for directly while the player is still away, so a wrong choice shows up
    // apart from a fault in the feeding that follows.
    const std::shared_ptr<ItemData> chosen = monster->GetEatableFood(*player);
    EXPECT_EQ(chosen ? chosen->ID : "", c.eaten);
    Approach();
    if (c.eaten.empty()) {
        RunSeconds(2.0);
        EXPECT_FALSE(monster->isEating) << "ignored";
        for (const auto& id : c.stock)
            EXPECT_EQ(ItemOf(id)->Quantity(), 1) << id;
        // An ignored player changes nothing: the count stays at what was saved beforehand and each
        // stocked item is still there.
        EXPECT_EQ(monster->EatCount(), static_cast<int>(c.eatenBefore.size()));
        return;
    }
    ASSERT_TRUE(RunUntil([&] { return monster->isEating; }, 60));
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(Held()->Data->ID, c.eaten) << "the food goes to the hand first";
    ASSERT_TRUE(RunUntil([&] { return Monster::IsEaten(c.eaten); }, 120));
    EXPECT_EQ(ItemOf(c.eaten)->Quantity(), 0);
    // Give puts one of each item in stock, so a quantity of 1 means that nothing but the chosen
    // food was taken.
    for (const auto& id : c.stock)
        if (id != c.eaten) {
            EXPECT_EQ(ItemOf(id)->Quantity(), 1) << id << " is left";
        }
    EXPECT_EQ(monster->EatCount(), static_cast<int>(c.eatenBefore.size()) + 1);
}

// In the first case the fish is earlier in the monster's order, so the cheese wins only by being
// held. In the second the held key is not wanted, and the choice falls to the drumstick in stock.
// In the third the drumstick is given first, yet the fish is chosen, so the monster's order counts
// and not that of arrival. In the last the fish is held and in stock, but being saved as eaten
// rules it out.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonsterFoodChoiceTest,
    ::testing::Values(
        ChoiceCase{
            "HeldFoodBeforeAnEarlierOne", {"item_fish", "item_cheese"}, "item_cheese", {}, "item_cheese"},
        ChoiceCase{"FirstInStockWhenHoldingSomethingUnwanted",
                   {"item_key", "item_drumstick"},
                   "item_key",
                   {},
                   "item_drumstick"},
        ChoiceCase{"FirstInTheMonstersOrder", {"item_drumstick", "item_fish"}, "", {}, "item_fish"},
        ChoiceCase{"NothingWanted", {"item_key", "item_apple"}, "item_apple", {}, ""},
        ChoiceCase{"AnEatenFoodIsNotWantedAgain", {"item_fish"}, "item_fish", {"item_fish"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
