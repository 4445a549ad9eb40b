/*
 * Takes a bomb spot from planting to blast, and on into a second launch. BombSite furnishes a
 * world with the spot, its wall and one carried bomb; the tests only run frames until the player
 * has planted it and the wall is gone. One suite moves the player just inside or outside the kill
 * range while the fuse burns. The other sets off the blast in one world, closes it, and opens a
 * second on the same store to see whether the wall is still missing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "engine/render/TextMesh.h"
#include "game/gui/TMPCountdown.h"
#include "game/level/interactables/BombPlan.h"
#include "tests/game/level/interactables/InteractablesWorld.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// A bomb spot in the player's reach with its wall, seat, number and hint, and the bomb item the player
// carries (one in stock).
struct BombSite {
    explicit BombSite(InteractablesWorld& world) {
        bomb = std::make_shared<ItemData>();
        bomb->ID = "item_bomb";
        bomb->InfinityQuantity = false;
        GameObject* bombTemplate = GameObject::Create("Bomb");
        // The template stays inactive, and Planted() counts only active items, so the bomb on the
        // seat must have been switched on when it was planted.
        bombTemplate->SetActive(false);
        Item* item = bombTemplate->AddComponent<Item>();
        item->Data = bomb;
        item->poolName = "item_bomb";
        bomb->Prefab = engine::Ref<GameObject>(bombTemplate);
        // With a limited stock of one, planting must bring the quantity down to 0, which the blast
        // test checks.
        bomb->SetQuantity(1);

        spot = &world.InReach<BombPlan>("BombSpot");
        spot->ActionType = ActionType::Item;
        spot->RequireItem = bomb;
        spot->timeCountdown = 1.5f;
        spot->killRange = 2.f;
        spot->main =
            engine::Ref<GameObject>(&TestWorld::Box("Wall", {0.f, 1.f, 3.f}, {4.f, 2.f, 0.5f})->gameObject());
        spot->itemParent =
            engine::Ref<engine::Transform>(&TestWorld::Child(spot->gameObject(), "Seat")->transform());
        GameObject* number = TestWorld::Child(spot->gameObject(), "Number");
        label = number->AddComponent<engine::TextMesh>();
        countDown = number->AddComponent<TMPCountdown>();
        countDown->timeText = engine::Ref<engine::TextMesh>(label);
        spot->countDown = engine::Ref<TMPCountdown>(countDown);
        guide = TestWorld::Child(spot->gameObject(), "Guide");
        spot->guide = engine::Ref<GameObject>(guide);
    }

    GameObject& Wall() const { return *spot->main; }
    // The bomb sitting on the spot's seat, if any.
    const Item* Planted() const {
        // Children without an Item, and items that are inactive, are passed over; null means that
        // nothing is planted yet.
        for (const engine::Transform* child : spot->itemParent->Children())
            if (const Item* item = child->gameObject().GetComponent<Item>();
                item && item->gameObject().ActiveSelf())
                return item;
        return nullptr;
    }

    std::shared_ptr<ItemData> bomb;
    BombPlan* spot = nullptr;
    engine::TextMesh* label = nullptr;
    TMPCountdown* countDown = nullptr;
    GameObject* guide = nullptr;
};

struct RangeCase {
    const char* name;
    // Metres beyond the kill range (negative: within it) at which the player waits for the blast.
    float beyond;
};
void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

class BombPlanTest : public ::testing::Test,
                     public InteractablesWorld,
                     public ::testing::WithParamInterface<RangeCase> {
  protected:
    // Base classes are built before members, so the world is ready when BombSite starts adding
    // objects to it.
    BombSite site{*this};
};

TEST_P(BombPlanTest, TheBlastTakesTheWallAndThePlayerOnlyWithinTheKillRange) {
    engine.Tick();
    EXPECT_TRUE(site.Wall().ActiveSelf());
    EXPECT_FALSE(site.countDown->gameObject().ActiveSelf()) << "no number before the bomb is planted";
    ASSERT_TRUE(RunUntil([&] { return site.Planted() != nullptr; })) << "the player plants the bomb";
    EXPECT_FALSE(site.spot->Interactable());
    EXPECT_EQ(site.bomb->Quantity(), 0) << "the carried bomb is used up";
    EXPECT_FALSE(site.guide->ActiveSelf());
    engine.Tick();
    EXPECT_TRUE(site.countDown->gameObject().ActiveSelf());
    // The fuse is 1.5 s, so the label rounds up to 2; the frame or so already burnt is too little
    // to change that.
    EXPECT_EQ(site.label->text, std::to_string(static_cast<int>(std::ceil(site.spot->timeCountdown))));

    // Waits on the floor at that distance from the spot, straight behind it.
    const Vector3 spotAt = site.spot->transform().Position();
    // The kill range is 2 m, so the cases wait at 2.5 m and 1.5 m.
    const float distance = site.spot->killRange + GetParam().beyond;
    // The distance runs from the floor up to the spot, so the spot's height is taken out by
    // Pythagoras: for a spot 0.5 m up and a distance of 1.5 m, back is sqrt(2.25 - 0.25), about
    // 1.41 m. The spot must be lower than the distance, or the root has no real value.
    const float back = std::sqrt(distance * distance - spotAt.y * spotAt.y);
    player->SetPosition(Vector3{spotAt.x, 0.f, spotAt.z - back}, engine::EulerToRotation(Vector3{0.f}));
    engine.Tick();
    ASSERT_TRUE(site.Wall().ActiveSelf()) << "the fuse is still burning";
    EXPECT_NEAR(glm::distance(Position(), spotAt), distance, 0.01f) << "the player waits where it was put";
    // The limit is twice the fuse, 3 s turned into frames, so a bomb that fails to go off ends the
    // test instead of hanging it.
    ASSERT_TRUE(RunUntil([&] { return !site.Wall().ActiveSelf(); },
                         std::lround(2.f * site.spot->timeCountdown * engine.Settings().fps)));
    EXPECT_EQ(player->IsAlive(), GetParam().beyond > 0.f);
}

INSTANTIATE_TEST_SUITE_P(Distances, BombPlanTest,
                         ::testing::Values(RangeCase{"Beyond", 0.5f}, RangeCase{"Within", -0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RelaunchCase {
    const char* name;
    bool saved;
};
void PrintTo(const RelaunchCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds no world of its own, because the test body has to end one launch before it starts the
// next.
class BombPlanRelaunchTest : public ::testing::TestWithParam<RelaunchCase> {};

// The spot's saved flag brings the blast back on the next launch; without it the room is fresh again.
TEST_P(BombPlanRelaunchTest, TheWallStaysGoneAfterARelaunchOnlyWithASavedFlag) {
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / (std::string("BombPlanRelaunch") + GetParam().name);
    // Clears what an earlier run left, since an old flag in the store would count as saved. Each
    // case has its own folder, so the two cannot mix.
    std::filesystem::remove_all(folder);
    const std::filesystem::path store = folder / "prefs.db";
    {
        // Lives only in this block: the site and then the world are destroyed at its end, before
        // the second launch opens the same store.
        InteractablesWorld launch(store);
        BombSite site(launch);
        if (GetParam().saved) site.spot->data = InteractablesWorld::Saved("bomb_spot_1");
        ASSERT_TRUE(launch.RunUntil([&] { return !site.Wall().ActiveSelf(); }));
    }
    InteractablesWorld relaunch(store);
    BombSite site(relaunch);
    // The same name as in the first launch, so that the spot finds the flag stored then; it is set
    // before the first tick.
    if (GetParam().saved) site.spot->data = InteractablesWorld::Saved("bomb_spot_1");
    // One frame is far shorter than the 1.5 s fuse, so a wall missing now was removed because of
    // the flag and not by a new blast.
    relaunch.engine.Tick();
    EXPECT_EQ(site.Wall().ActiveSelf(), !GetParam().saved);
    EXPECT_FALSE(site.countDown->gameObject().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Flags, BombPlanRelaunchTest,
                         ::testing::Values(RelaunchCase{"Saved", true}, RelaunchCase{"Unsaved", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
