/*
 * Follows a launch from the loading screen to an active player, once with good content and once
 * with catalogues missing. The first test stops halfway, when the world scene is in but the player
 * is still inactive, and then runs on to check the wait, the skin and the order of screens. It is
 * repeated with the objects created in another order and an unreadable login time, neither of
 * which may change the outcome. The second test expects the launch to stop at the loading screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "extension/GameExtensions.h"
#include "game/data/SkinDataP.h"
#include "game/player/CharacterGraphicP.h"
#include "tests/game/flow/FlowFixture.h"

namespace {

struct StartUpCase {
    std::string scene;            // the same managers and player, created in another order
    std::string storedLoginText;  // what "last_time_login" holds before the launch
};

void PrintTo(const StartUpCase& c, std::ostream* out) {
    *out << c.scene;
}

class StartUpTest : public FlowFixture, public ::testing::WithParamInterface<StartUpCase> {};

TEST_P(StartUpTest, LoadsTheFirstWorldAndActivatesThePlayerAfterTheRealTimeWaits) {
    const StartUpCase& c = GetParam();
    // Written before the launch, which reads it. The case without a text leaves the key unset, as
    // on a first launch.
    if (!c.storedLoginText.empty()) engine::PlayerPrefs::SetString("last_time_login", c.storedLoginText);
    Launch(c.scene);
    VornExtension::GameExtensions::OnGameStart();

    // The world scene is in and the player placed, but the loader's second wait keeps it inactive.
    ASSERT_TRUE(RunUntil([] { return engine::Engine::Current().Scenes().WorldScene() != nullptr; }));
    // One more frame lets the new scene's objects settle before the halfway state is checked.
    engine.Tick();
    const float sceneTime = engine::Time::RealTime();
    EXPECT_EQ(WorldID(), "A");
    EXPECT_EQ(RoomID(), "a1");
    const engine::Vector3 start = StartOf("a1");
    EXPECT_NEAR(glm::distance(Player()->transform().Position(), start), 0.f, 1e-4f);
    EXPECT_FALSE(Player()->IsActivated());
    EXPECT_FALSE(Loader()->IsInitialized());

    ASSERT_TRUE(RunUntil([] { return Player()->IsActivated(); }));
    // At least one second of real time must pass between the halfway point and activation. The
    // small allowance covers float rounding.
    EXPECT_GE(engine::Time::RealTime() - sceneTime, 1.f - 1e-3f);
    EXPECT_TRUE(Loader()->IsInitialized());
    EXPECT_NEAR(glm::distance(Player()->transform().Position(), start), 0.f, 1e-4f);
    ASSERT_NE(Player()->Graphic()->Skin(), nullptr);
    EXPECT_EQ(Player()->Graphic()->Skin()->ID, "red");

    // The loading screen's close: the play screens, then the first-launch view choice.
    engine.Tick();
    EXPECT_EQ(services.Screens(),
              (std::vector<std::string>{"Open LoadingGUI", "Close LoadingGUI", "Open PlayGUIP",
                                        "Open CurrencyGUI", "Open SelectViewGUI"}));
    EXPECT_EQ(services.Worlds(), std::vector<std::string>{"A"});
    EXPECT_TRUE(DataManagerP::IsSelectedView());
    // Text that is not a date costs exactly one logged error and does not stop the launch. The
    // other case must log none.
    EXPECT_EQ(log.HasError("last_time_login"), !c.storedLoginText.empty());
    EXPECT_EQ(log.Errors().size(), c.storedLoginText.empty() ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(CreationOrders, StartUpTest,
                         ::testing::Values(StartUpCase{"Main", ""},
                                           StartUpCase{"MainReversed", "not a date"}),
                         [](const auto& info) { return info.param.scene; });

class BrokenCatalogueTest : public FlowFixture {
  protected:
    // Starts from content in which the Hats and Worlds catalogues cannot be loaded.
    BrokenCatalogueTest() : FlowFixture(ROOMRUN_TEST_DATA_DIR "/flow/broken") {}
};

TEST_F(BrokenCatalogueTest, StaysOnTheLoadingScreenAndSaysWhichCatalogueIsMissing) {
    Launch();
    // Loading counts as finished even when catalogues failed, so IsLoaded alone does not mean that
    // the data is usable.
    ASSERT_TRUE(RunUntil([] { return Data()->IsLoaded(); }));
    // About five seconds at 60 frames a second, well past the waits of a normal start, so a launch
    // that went on regardless would show here.
    engine.RunFrames(300);

    EXPECT_TRUE(log.HasError("'Datas/_List/Hats' is missing or is not a ListShopDataP"));
    EXPECT_TRUE(log.HasError("'Datas/_List/Worlds' is missing or is not a ListWorldDataP"));
    EXPECT_TRUE(log.HasError(
        "stays on the loading screen because these catalogues could not be loaded: Datas/_List/Hats, "
        "Datas/_List/Worlds"));
    EXPECT_EQ(Data()->Worlds, nullptr);
    EXPECT_FALSE(Loader()->IsInitialized());
    EXPECT_FALSE(Player()->IsActivated());
    EXPECT_EQ(services.Screens(), std::vector<std::string>{"Open LoadingGUI"});
    EXPECT_TRUE(services.Worlds().empty());
}

}  // namespace
