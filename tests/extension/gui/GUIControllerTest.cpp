/*
 * Checks how the GUI controller creates, caches, opens and closes screens by class or by name, and
 * how its bookkeeping follows. A screen is copied from its template once, kept as a child of the
 * controller and reused by later opens. Opening and closing update the list of open screens, the
 * popup count and the open and close events. Plain popups finish within the call, while animated
 * screens need RunSeconds before their closed counter moves. The list and the count are static,
 * and the tests expect both to start empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiQuery.h"
#include "extension/gui/BaseGUIExtension.h"
#include "tests/support/GuiTestWorld.h"

using VornExtension::GUI::BaseGUI;
using VornExtension::GUI::BasePopupGUI;
using VornExtension::GUI::GUIController;

namespace {

class GUIControllerTest : public GuiTestWorld {};

TEST_F(GUIControllerTest, TwoOpensMakeOneCachedCopyUnderTheController) {
    AnimatedGUI* first = Controller().Open<AnimatedGUI>();
    ASSERT_NE(first, nullptr);
    AnimatedGUI* second = Controller().Open<AnimatedGUI>();
    EXPECT_EQ(first, second);
    EXPECT_EQ(Controller().transform().ChildCount(), 1);
    EXPECT_EQ(first->transform().Parent(), &Controller().transform()) << "it survives world loads with it";
    // The copy carries the template's plain name, the same string that FindGUI, GetGUI and
    // OpenGUIs work with.
    EXPECT_EQ(first->gameObject().Name(), "AnimatedGUI");
    EXPECT_EQ(Controller().gameObject().Name(), "[Vorn Extension] GUIController");
    EXPECT_EQ(Controller().FindGUI("AnimatedGUI"), first);
    EXPECT_EQ(Controller().GetGUI("AnimatedGUI"), first);
    EXPECT_EQ(GUIController::OpenGUIs(), std::vector<std::string>{"AnimatedGUI"});
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(GUIControllerTest, AMissingOrWrongTemplateIsReportedAndGivesNoScreen) {
    struct Case {
        std::string name;
        std::string error;
    };
    // The two cases fail at different stages: the first has no prefab to load, while the second
    // loads one whose root lacks a BaseGUI.
    const std::vector<Case> cases{
        {"NoSuchGUI",
         "[GuiController] Cant find NoSuchGUI. Please check path and prefab name to instantiate this GUI."},
        {"NotAScreenGUI",
         "[GuiController] GUI/NotAScreenGUI has no screen component (a BaseGUI) on its root"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so an error left by the previous one cannot satisfy the check.
        log.Clear();
        EXPECT_EQ(Controller().Open(c.name), nullptr) << c.name;
        EXPECT_TRUE(log.HasError(c.error)) << c.name;
        EXPECT_EQ(Controller().FindGUI(c.name), nullptr) << c.name;
    }
    // A failed open must leave nothing behind: no child object, no cached entry and no name in the
    // open list.
    EXPECT_EQ(Controller().transform().ChildCount(), 0);
    EXPECT_TRUE(GUIController::OpenGUIs().empty());

    log.Clear();
    // The template exists but its screen is of another class, so the typed lookup gives null and
    // logs both class names instead of returning a wrongly typed pointer.
    EXPECT_EQ(Controller().GetGUI<PlainPopupGUI>("AnimatedGUI"), nullptr);
    EXPECT_TRUE(log.HasError("AnimatedGUI is a AnimatedGUI, not a PlainPopupGUI"));
}

TEST_F(GUIControllerTest, AScreenWithoutAnimationsOpensAndClosesInTheSameCall) {
    PlainPopupGUI* popup = Controller().Open<PlainPopupGUI>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().ActiveSelf()) << "saved inactive, activated by Open";
    EXPECT_EQ(popup->opened, 1);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(BasePopupGUI::OpeningCount(), 1);

    Controller().Close<PlainPopupGUI>();
    // No frame has run since Close, so without a hide animation the closed report, the
    // deactivation and the lower popup count all happen inside that call.
    EXPECT_EQ(popup->closed, 1);
    EXPECT_FALSE(popup->gameObject().ActiveSelf());
    EXPECT_EQ(BasePopupGUI::OpeningCount(), 0);
    EXPECT_FALSE(BasePopupGUI::HasOpeningPopup());
}

TEST_F(GUIControllerTest, ThePopupCountFollowsOpeningsAndFinishedClosesOnly) {
    PlainPopupGUI* popup = Controller().Open<PlainPopupGUI>();
    Controller().Open<PlainPopupGUI>();
    EXPECT_EQ(BasePopupGUI::OpeningCount(), 1) << "opened twice, counted once";

    // The close button closes it, as a finger would.
    engine.Tick();
    ASSERT_TRUE(engine::UiQuery::Tap("PlainPopupGUI/closeButton"));
    EXPECT_EQ(popup->closed, 1);
    EXPECT_EQ(BasePopupGUI::OpeningCount(), 0);

    // The popup was already closed by its button. Counting this close as well would take the popup
    // count from 0 to -1.
    Controller().Close<PlainPopupGUI>();
    EXPECT_EQ(popup->closed, 1) << "a closed screen has nothing to close";
    EXPECT_EQ(BasePopupGUI::OpeningCount(), 0) << "the count never goes below the popups open";
}

TEST_F(GUIControllerTest, TheCloseCallbackRunsOnceAsTheNextCloseBegins) {
    AnimatedGUI* screen = Controller().Open<AnimatedGUI>();
    RunSeconds(1.1);
    int calls = 0;
    // The callback serves one close only. It runs while closed is still 0, and the second close at
    // the end leaves calls at 1 because nothing was registered again.
    screen->OnClose([&] {
        ++calls;
        EXPECT_EQ(screen->closed, 0) << "before the hide animation";
    });
    screen->Close();
    EXPECT_EQ(calls, 1);
    RunSeconds(1.1);
    EXPECT_EQ(screen->closed, 1);
    screen->Open();
    RunSeconds(1.1);
    screen->Close();
    EXPECT_EQ(calls, 1) << "cleared once run";
}

TEST_F(GUIControllerTest, EveryOpenAndCloseIsToldAndOpenScreensKeepTheirOrder) {
    std::vector<std::string> told;
    // The returned subscriptions are kept for the whole test, and told is declared before them so
    // that it outlives the handlers writing to it.
    const auto opened =
        GUIController::OnOpenGUI.Add([&](const std::string& name) { told.push_back("Open " + name); });
    const auto closed =
        GUIController::OnCloseGUI.Add([&](const std::string& name) { told.push_back("Close " + name); });
    Controller().Open<AnimatedGUI>();
    Controller().Open<PlainPopupGUI>();
    EXPECT_EQ(GUIController::OpenGUIs(), (std::vector<std::string>{"AnimatedGUI", "PlainPopupGUI"}));
    // Opening a listed screen again moves its name to the end and does not add a second entry.
    Controller().Open<AnimatedGUI>();
    EXPECT_EQ(GUIController::OpenGUIs(), (std::vector<std::string>{"PlainPopupGUI", "AnimatedGUI"}))
        << "the latest opening counts";
    // The name leaves the list as the close begins; no time has run, so the hide animation is
    // still under way at the next check.
    Controller().Close<AnimatedGUI>();
    EXPECT_EQ(GUIController::OpenGUIs(), std::vector<std::string>{"PlainPopupGUI"})
        << "listed until it closes";
    // AnimatedGUI has already left the open list, yet it is closed again here, so HideAllGUI does
    // not go by that list. This is where the second "Close AnimatedGUI" comes from.
    Controller().HideAllGUI();
    EXPECT_TRUE(GUIController::OpenGUIs().empty());
    EXPECT_EQ(told,
              (std::vector<std::string>{"Open AnimatedGUI", "Open PlainPopupGUI", "Open AnimatedGUI",
                                        "Close AnimatedGUI", "Close AnimatedGUI", "Close PlainPopupGUI"}))
        << "closing a screen already closing is told too";
}

TEST_F(GUIControllerTest, AllImplementsNamesTheConcreteScreenClassesOnly) {
    const std::vector<std::string> names = VornExtension::GUI::BaseGUIExtension::AllImplements();
    auto has = [&](const std::string& name) { return std::ranges::find(names, name) != names.end(); };
    for (const char* screen : {"AnimatedGUI", "PlainPopupGUI", "PausingGUI", "SecondPausingGUI", "RateGUI"})
        EXPECT_TRUE(has(screen)) << screen;
    // Screen base classes are left out, and so are components that merely belong to a screen, such
    // as GUIAnim and RateStar.
    for (const char* other :
         {"BaseGUI", "BasePopupGUI", "BasePauseGUI", "GUIAnim", "RateStar", "TransitionGUI"})
        EXPECT_FALSE(has(other)) << other << " is not a screen one can open";
    // Works on a sorted copy because adjacent_find sees only neighbouring duplicates, and sorting
    // brings equal names together.
    std::vector<std::string> sorted = names;
    std::ranges::sort(sorted);
    EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end()) << "each name once";
}

}  // namespace
