/*
 * Runs the game's own screens inside a started game and checks their effect on time, on the loaded
 * world and on stored progress. Tests open a screen through Services, act on it by a tap or a
 * button press, and step the engine until a condition holds or a limit runs out. World loads are
 * counted from the start of the game, so the first load belongs to StartGame and a test that
 * causes another waits for a total of 2.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/ListWorldDataP.h"
#include "game/data/RoomData.h"
#include "game/gui/CheckPointItem.h"
#include "game/gui/ListCheckPointItem.h"
#include "game/gui/MapGUI.h"
#include "tests/game/gui/InGameFixture.h"

namespace {

class InGameScreensTest : public InGameFixture {
  protected:
    void SetUp() override { StartGame(); }
};

// Every screen the game asks for by name has its template, holds the class of that name, and is sound
// content; pausing screens stop game time, the flash does not.
TEST_F(InGameScreensTest, EveryScreenTheGameOpensResolvesToItsClass) {
    struct Case {
        const char* name;
        bool pauses;
    };
    for (const Case& c : std::vector<Case>{{"CheckPointGUI", true},
                                           {"CompleteGameGUI", true},
                                           {"ReviveGUI", true},
                                           {"SkipGUI", true},
                                           {"RipGUI", true},
                                           {"RestartGameGUIP", true},
                                           {"MapGUI", true},
                                           {"LoseGUI", true},
                                           {"FlashGUI", false}}) {
        // Names the screen in each failure message of this pass, since the checks below are the
        // same for all rows.
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Screens().HasTemplate(c.name));
        VornExtension::GUI::BaseGUI* screen = Screens().GetGUI(c.name);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->GuiName(), c.name);
        for (const auto* component : screen->gameObject().GetComponentsInChildren<engine::Component>(true))
            EXPECT_TRUE(component->ContentProblems().empty()) << component->gameObject().Path();
        Services::OpenScreen(c.name);
        engine.Tick();
        EXPECT_EQ(TimeScale(), c.pauses ? 0.f : 1.f);
        Services::CloseScreen(c.name);
        // Closing may take several frames. Waiting for the object to go inactive keeps one
        // screen's closing from running into the next row's opening.
        RunUntil([&] { return !screen->gameObject().ActiveSelf(); }, 120);
        EXPECT_EQ(TimeScale(), 1.f);
        EXPECT_FALSE(log.HasLine(std::string(c.name) + " not available"));
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(InGameScreensTest, TheFlashRunsItsCallbackAtItsHeightAndClosesItself) {
    int calls = 0;
    Services::OpenFlashScreen([&] {
        ++calls;
        // Checked inside the callback: the close is already the latest recorded entry when the
        // callback runs, so closing starts first.
        EXPECT_EQ(services.Screens().back(), "Close FlashGUI") << "as closing begins";
    });
    EXPECT_EQ(calls, 0) << "not before the flash has shown";
    ASSERT_TRUE(RunUntil([&] { return calls == 1; }, 60));
    // Keeps running after the first call until the flash is gone, so a second call would show up
    // in the count below.
    RunUntil([&] { return !Screens().FindGUI("FlashGUI")->gameObject().ActiveSelf(); }, 60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TimeScale(), 1.f);
}

TEST_F(InGameScreensTest, TheMapListsEveryRoomAndTeleportsAcrossWorldsAfterLoadingTheOther) {
    Services::OpenScreen("MapGUI");
    auto* map = Screen<MapGUI>("MapGUI");
    ASSERT_NE(map, nullptr);
    const auto rooms = Data()->Worlds->AllRooms();
    const auto& entries = map->listItem->UsingItems();
    // Fatal on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(entries.size(), rooms.size());
    for (size_t i = 0; i < rooms.size(); ++i) {
        EXPECT_EQ(entries[i]->HoldingData(), rooms[i]);
        EXPECT_EQ(entries[i]->nameText->text, rooms[i]->Name);
    }
    engine.Tick();

    // The fifth room is b2, in the world not loaded.
    ASSERT_EQ(rooms[4]->ID, "b2");
    entries[4]->teleportButton->Press();
    EXPECT_FALSE(map->IsOpen());
    // The one load so far is the game's start, so the press has closed the map but not yet loaded
    // world B.
    EXPECT_EQ(services.Worlds().size(), 1u) << "the other world loads first";
    ASSERT_TRUE(RunUntilLoads(2));
    engine.Tick();
    EXPECT_EQ(WorldID(), "B");
    // A tolerance and not equality, as the player may move a little in the frames that have run
    // since the teleport.
    EXPECT_LT(glm::distance(Player()->transform().Position(), StartOf("b2")), 0.5f);

    Services::OpenScreen("MapGUI");
    EXPECT_EQ(map->listItem->UsingItems().size(), rooms.size()) << "the entries are kept, not made again";
}

TEST_F(InGameScreensTest, RestartingFromTheConfirmationWipesProgressAndLogsIt) {
    // Gives the restart some progress to wipe, otherwise the last check would pass without it.
    Unlock({"a2"});
    Services::OpenScreen("RestartGameGUIP");
    engine.Tick();
    Tap("RestartGameGUIP/Panel/RestartGameButton");
    EXPECT_FALSE(IsOpen("RestartGameGUIP"));
    EXPECT_EQ(services.Events("restart_game"), std::vector<std::string>{"restart_game"});
    // The restart loads a world again, which makes 2 with the load at the start. Progress is read
    // only after that.
    ASSERT_TRUE(RunUntilLoads(2));
    EXPECT_FALSE(IsUnlocked("a2"));
}

}  // namespace
