/*
 * Plays sessions through the gameplay manager, the world loader and the player, and checks what is
 * left in the saved progress, in the scene and in the recorded service calls. Where a test needs
 * saved values at the start, it writes them before Launch or StartGame, since the start reads
 * them. It then acts and runs frames until the awaited state is reached. The tests cover
 * restarting, failed and replaced world loads, interstitials, play time, and death with its two
 * ways back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/boosters/BoosterP.h"
#include "game/data/ListShopDataP.h"
#include "game/data/LockedFeatureData.h"
#include "game/data/SkinDataP.h"
#include "game/player/CharacterGraphicP.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/support/CopyStoreAsKilled.h"

namespace {

using SessionTest = FlowFixture;

TEST_F(SessionTest, RestartGameWipesProgressButKeepsTheOwnedSkins) {
    Unlock({"a2", "a3"});
    StartGame();
    for (const std::string id : {"blue", "green"})
        Data()->ShopSkins->GetData(id)->Own();
    // Blue is in use before the restart and green after it: ownership survives the wipe, but the
    // choice of skin does not.
    Data()->ShopSkins->GetData("blue")->Use();
    DataManagerP::SetCoin(50);
    DataManagerP::SetCheckPointCount(4);

    Gameplay()->RestartGame();
    // Loads are counted from the launch: the first is StartGame's, the second is the restart's.
    ASSERT_TRUE(RunUntilLoads(2));

    EXPECT_EQ(DataManagerP::Coin(), 0);
    EXPECT_EQ(DataManagerP::CheckPointCount(), 0);
    EXPECT_TRUE(IsUnlocked("a1"));
    EXPECT_FALSE(IsUnlocked("a2"));
    EXPECT_FALSE(IsUnlocked("a3"));
    // The test never calls Own on red. It is the skin worn at a first launch, and it counts as
    // owned after the wipe.
    for (const std::string id : {"red", "blue", "green"})
        EXPECT_TRUE(Data()->ShopSkins->GetData(id)->IsOwned()) << id;
    EXPECT_EQ(Data()->ShopSkins->UsingID(), "green");
    ASSERT_NE(Player()->Graphic()->Skin(), nullptr);
    EXPECT_EQ(Player()->Graphic()->Skin()->ID, "green");
    EXPECT_EQ(WorldID(), "A");
    EXPECT_NEAR(glm::distance(Player()->transform().Position(), StartOf("a1")), 0.f, 1e-4f);
    // The view choice comes back with the wiped flag.
    EXPECT_EQ(services.Count("Open SelectViewGUI"), 2);
    EXPECT_TRUE(DataManagerP::IsSelectedView());
}

// Killed while the owned skins are given back, the store still holds the whole progress, skins included.
TEST_F(SessionTest, RestartGameWipesAndGivesTheSkinsBackInOneCommit) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "SessionRestartTest";
    // A store left by an earlier run would bring its progress along, so the folder is emptied
    // before the store is opened.
    std::filesystem::remove_all(folder);
    const std::filesystem::path store = folder / "prefs.db";
    ASSERT_TRUE(engine::PlayerPrefs::Open(store));
    Unlock({"a2"});
    StartGame();
    for (const std::string id : {"blue", "green"})
        Data()->ShopSkins->GetData(id)->Own();
    DataManagerP::SetCoin(50);
    std::optional<std::filesystem::path> killedAtOwn;
    // Added after the two Own calls above, so the first notice it hears comes from the restart.
    // Only that notice copies the store, while the skins are still being given back. Had the wipe
    // been committed on its own, the copy would hold 0 coins.
    [[maybe_unused]] const auto watch = LockedFeatureData::OnOwned.Add([&](const std::string&) {
        if (!killedAtOwn) killedAtOwn = CopyStoreAsKilled(store, folder / "killed");
    });

    Gameplay()->RestartGame();
    ASSERT_TRUE(RunUntilLoads(2));
    ASSERT_TRUE(killedAtOwn);

    // Opening the copy points the progress calls below at it: 50 coins, a2 unlocked and both skins
    // owned, as before the restart. Opening the first store again then shows the completed result.
    ASSERT_TRUE(engine::PlayerPrefs::Open(*killedAtOwn));
    EXPECT_EQ(DataManagerP::Coin(), 50) << "wiped without the skins given back";
    EXPECT_TRUE(IsUnlocked("a2"));
    for (const std::string id : {"blue", "green"})
        EXPECT_TRUE(Data()->ShopSkins->GetData(id)->IsOwned()) << id;
    ASSERT_TRUE(engine::PlayerPrefs::Open(store));
    EXPECT_EQ(DataManagerP::Coin(), 0);
    EXPECT_FALSE(IsUnlocked("a2"));
    for (const std::string id : {"blue", "green"})
        EXPECT_TRUE(Data()->ShopSkins->GetData(id)->IsOwned()) << id;
}

TEST_F(SessionTest, AnInterstitialShowsOnlyAfterMoreThanTwoCheckPoints) {
    Launch();
    struct Case {
        int checkPoints;
        bool throughAds;
    };
    // The limit lies between the two cases: 2 checkpoints show no ad, 3 show one. The callback
    // must run either way before ShowInter returns, or the caller would be stuck whenever no ad is
    // due.
    for (const Case c : {Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(c.checkPoints);
        DataManagerP::SetCheckPointCount(c.checkPoints);
        bool finished = false;
        Gameplay()->ShowInter("next_tps", [&] { finished = true; });
        EXPECT_TRUE(finished);
        EXPECT_EQ(services.FullAds(),
                  c.throughAds ? std::vector<std::string>{"next_tps"} : std::vector<std::string>());
        // Empties the recorder so that the next case is compared with its own ads alone.
        services.Clear();
    }
}

TEST_F(SessionTest, PlayTimeCountsGameSecondsOnly) {
    std::vector<float> reported;
    const auto playTime =
        GameplayManagerP::OnUpdatePlayTime.Add([&](float seconds) { reported.push_back(seconds); });
    // Stored before the launch, so that counting continues from 40.
    engine::PlayerPrefs::SetInt("play_time", 40);
    Launch();
    engine::Time::SetTimeScale(0.f);
    // At 60 frames a second this is three seconds with the game stopped, and the count must stay
    // at 40.
    engine.RunFrames(180);
    EXPECT_EQ(GameplayManagerP::PlayTime(), 40);

    engine::Time::SetTimeScale(1.f);
    // Sixty frames make one second and the extra one absorbs rounding, so the count reaches 41
    // with a single report. Had the stopped frames counted, there would be more.
    engine.RunFrames(61);
    EXPECT_EQ(GameplayManagerP::PlayTime(), 41);
    EXPECT_EQ(reported, std::vector<float>{41.f});
}

TEST_F(SessionTest, AWorldWhoseSceneIsMissingLeavesTheLoadedWorldInPlay) {
    StartGame();
    // Built by hand, outside the catalogue, so that it can name a scene that does not exist.
    auto nowhere = std::make_shared<WorldDataP>();
    nowhere->ID = "X";
    nowhere->Name = "Nowhere";
    bool finished = false;
    Loader()->LoadWorld(nowhere, [&] { finished = true; });
    // The player is switched off as soon as the load is requested, before a frame has run, so the
    // failed load has to switch it on again.
    EXPECT_FALSE(Player()->IsActivated());
    engine.RunFrames(120);

    EXPECT_TRUE(log.HasError("the world 'X' () names the scene 'Nowhere', which could not be loaded"));
    EXPECT_EQ(WorldID(), "A");
    EXPECT_EQ(RoomID(), "a1");
    EXPECT_TRUE(Player()->IsActivated());
    // A failed load does not run the caller's callback, and no second world is reported.
    EXPECT_FALSE(finished);
    EXPECT_EQ(services.Screens().back(), "Close LoadWorldGUI");
    EXPECT_EQ(services.Worlds(), std::vector<std::string>{"A"});
}

// A developer's tool scene (the bot preview) started from the command line takes the first world's place
// once; the world still counts as loaded, and the next load brings the world's own scene.
TEST_F(SessionTest, AStartSceneShowsInPlaceOfTheFirstWorldOnce) {
    // Must be set before the start, because the first world load uses it up.
    WorldLoader::SetStartScene("Stage");
    StartGame();
    ASSERT_NE(engine.Scenes().WorldScene(), nullptr);
    EXPECT_EQ(engine.Scenes().WorldScene()->Name(), "Stage");
    EXPECT_EQ(WorldID(), "A");
    EXPECT_EQ(services.Worlds(), std::vector<std::string>{"A"});

    // Asks for world A again, this time without a callback. "Stage" was spent on the first load,
    // so WorldA comes in.
    Loader()->LoadWorld(Data()->Worlds->Datas.front(), nullptr);
    ASSERT_TRUE(RunUntilLoads(2));
    EXPECT_EQ(engine.Scenes().WorldScene()->Name(), "WorldA");
}

TEST_F(SessionTest, AShieldedPlayerDoesNotDie) {
    StartGame();
    Player()->ToggleShield(true);
    // The shield wins even over a death that allows a revive: the player stays alive and no event
    // is logged.
    Player()->Die(true);
    EXPECT_TRUE(Player()->IsAlive());
    EXPECT_TRUE(services.Events("player_die").empty());
}

// Pairs the argument given to Die and the saved view with the offer that must open.
struct DeathCase {
    std::string name;
    bool canRevive;
    bool savedTps;
    std::string offer;  // opened 1 s of real time after the death
};

void PrintTo(const DeathCase& c, std::ostream* out) {
    *out << c.name;
}

class DeathTest : public FlowFixture, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(DeathTest, DyingOpensTheOfferAndBothWaysBackRevive) {
    const DeathCase& c = GetParam();
    // Saved before the start, so that the game begins in this view. The events below must report
    // the same one.
    engine::PlayerPrefs::SetInt("is_tps", c.savedTps ? 1 : 0);
    StartGame();
    const std::string view = c.savedTps ? "tps" : "fps";
    int revived = 0;
    const auto revive = PlayerP::OnRevive.Add([&] { ++revived; });
    // Three units away from the start point, so that reviving in place and replaying from the
    // start end at different positions.
    const engine::Vector3 deathPlace = StartOf("a1") + engine::Vector3{3.f, 0.f, 0.f};
    Player()->SetPosition(deathPlace, engine::IdentityRotation);

    Player()->Die(c.canRevive);
    EXPECT_FALSE(Player()->IsAlive());
    // Death switches to third person even when first person was saved, yet the event still names
    // the view the player was using.
    EXPECT_TRUE(Player()->IsTPS());
    EXPECT_EQ(services.Events("player_die"),
              std::vector<std::string>{"player_die (room_id=a1, view=" + view + ")"});
    EXPECT_EQ(services.Screens().back(), "Close PlayGUIP");
    // Dying again while dead must change nothing, or a second event would be logged.
    Player()->Die(c.canRevive);
    EXPECT_EQ(services.Events("player_die").size(), 1u);

    const float diedAt = engine::Time::RealTime();
    ASSERT_TRUE(RunUntil([&] { return services.Opened(c.offer); }, 90));
    // The offer is noticed only after a whole frame, so a frame and a half of error is allowed:
    // 1.5 / 60 = 0.025 s. The limit of 90 frames above ends the wait at about 1.5 s.
    EXPECT_NEAR(engine::Time::RealTime() - diedAt, PlayerP::OfferDelay, 1.5f / 60.f);

    // Revive in place (the offer's video)...
    Gameplay()->Revive();
    EXPECT_TRUE(Player()->IsAlive());
    EXPECT_EQ(Player()->IsTPS(), c.savedTps);
    EXPECT_EQ(services.Events("revive"), std::vector<std::string>{"revive (room_id=a1, view=" + view + ")"});
    EXPECT_EQ(services.Events("use_booster"),
              std::vector<std::string>{"use_booster (id=shield, view=" + view + ")"});
    EXPECT_TRUE(Player()->IsInvincible()) << "revived with the shield";
    EXPECT_NEAR(glm::distance(Player()->transform().Position(), deathPlace), 0.f, 1e-4f);
    // The shield is measured in game time, unlike the offer. It has to run out before the next
    // step, since a shielded player does not die.
    const float shieldedAt = engine::Time::GameTime();
    ASSERT_TRUE(RunUntil([&] { return !Player()->IsInvincible(); }));
    EXPECT_NEAR(engine::Time::GameTime() - shieldedAt, Gameplay()->shieldBooster->TimeUse, 1.5f / 60.f);

    // ...or replay from the room's start (the death screen).
    Player()->Die(c.canRevive);
    // Called right after the death, without waiting for an offer. It leads to the start of a1
    // instead of the place of death, and raises the revive count to 2.
    Gameplay()->Replay();
    EXPECT_TRUE(Player()->IsAlive());
    EXPECT_NEAR(glm::distance(Player()->transform().Position(), StartOf("a1")), 0.f, 1e-4f);
    EXPECT_EQ(revived, 2);
    EXPECT_EQ(services.Screens().back(), "Open PlayGUIP");
}

INSTANTIATE_TEST_SUITE_P(Offers, DeathTest,
                         ::testing::Values(DeathCase{"ReviveOfferInThirdPerson", true, true, "ReviveGUI"},
                                           DeathCase{"SkipOfferInFirstPerson", false, false, "SkipGUI"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
