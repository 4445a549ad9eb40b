/*
 * Drives screens through the static Services calls and checks that they reach the GUI controller,
 * the list of open screens and the recorder. Opening a name with a template yields a real screen,
 * while a name without one is still recorded but opens nothing. The recorder lives as long as the
 * fixture, so its list grows through a whole test and holds calls in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/UiQuery.h"
#include "game/GameTypes.h"
#include "game/flow/Services.h"
#include "tests/support/GuiTestWorld.h"
#include "tests/support/ServiceRecorder.h"

namespace {

// The game's screen calls reach the real screens where their templates exist.
class ScreenServicesTest : public GuiTestWorld {
  protected:
    ScreenServicesTest() : GuiTestWorld(&RegisterGameTypes) {}
    ServiceRecorder services;
};

TEST_F(ScreenServicesTest, AScreenWithATemplateOpensAndItsButtonsAreReachedByTheirPath) {
    Services::OpenScreen("PlainPopupGUI");
    // The cast gives null both for a screen that is missing and for one of another class, so the
    // next check covers both.
    auto* popup = dynamic_cast<PlainPopupGUI*>(Controller().FindGUI("PlainPopupGUI"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(Services::OpenScreens(), std::vector<std::string>{"PlainPopupGUI"})
        << "the state file's screens";

    // What an input script's tap does: the screen's path, then the names below it.
    engine.Tick();
    ASSERT_TRUE(engine::UiQuery::Tap("PlainPopupGUI/closeButton"));
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_TRUE(Services::OpenScreens().empty());
    // The close entry appears although the test made no CloseScreen call so far.
    EXPECT_EQ(services.Screens(), (std::vector<std::string>{"Open PlainPopupGUI", "Close PlainPopupGUI"}))
        << "a screen closed by its own button is heard too";

    // The popup is already closed, yet the call is recorded again, taking the count from 1 to 2.
    Services::CloseScreen("PlainPopupGUI");
    EXPECT_EQ(services.Count("Close PlainPopupGUI"), 2) << "every call is heard";
    EXPECT_FALSE(log.HasLine("not available"));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ScreenServicesTest, ScreensWithoutATemplateAreSkippedAndTheGameGoesOn) {
    Services::OpenScreen("CheckPointGUI");
    Services::CloseScreen("CheckPointGUI");
    Services::OpenScreen("CheckPointGUI");
    // A template never made has nothing to close, and is not missing.
    Services::CloseScreen("AnimatedGUI");

    EXPECT_EQ(services.Screens(), (std::vector<std::string>{"Open CheckPointGUI", "Close CheckPointGUI",
                                                            "Open CheckPointGUI", "Close AnimatedGUI"}));
    EXPECT_TRUE(Services::OpenScreens().empty()) << "only screens that exist are open";
    EXPECT_EQ(Controller().FindGUI("AnimatedGUI"), nullptr);
    int missing = 0;
    // CheckPointGUI was opened twice but its line may appear once, so the notice is given per name
    // and not per call.
    for (const std::string& line : log.Lines())
        missing += line == "CheckPointGUI not available";
    EXPECT_EQ(missing, 1);
    EXPECT_FALSE(log.HasLine("AnimatedGUI not available"));
    EXPECT_TRUE(log.Errors().empty()) << "a missing screen is not an error while the game has none";
}

TEST_F(ScreenServicesTest, APausingScreenOpenedThroughTheGameStopsGameTime) {
    Services::OpenScreen("PausingGUI");
    Services::OpenScreen("SecondPausingGUI");
    Services::CloseScreen("PausingGUI");
    // The second pausing screen is still open, so closing the first must not restart time. The
    // scale returns to 1 only when both are closed.
    EXPECT_EQ(engine::Time::TimeScale(), 0.f);
    Services::CloseScreen("SecondPausingGUI");
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
}

}  // namespace
