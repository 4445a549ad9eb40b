/*
 * Tests the click tutorial, its hole filter and the speech bubble by tapping the screen and
 * stepping frames. A click tutorial is started through VornEManager, and the tests follow it from
 * the overlay and the pause it takes to the tap through the hole, which runs the button's action
 * and the tutorial's callback and gives the pause back. The hole filter leaves its last answer in
 * a state shared by the class, so the order of taps and checks matters. The speech tests type
 * lines on the game clock and move on by tap or by waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "extension/VornEManager.h"
#include "extension/gui/ClickTutorial.h"
#include "extension/gui/Speech.h"
#include "extension/gui/TutorialHoleController.h"
#include "tests/support/GuiTestWorld.h"

using VornExtension::VornEManager;
using VornExtension::GUI::ClickTutorial;
using VornExtension::GUI::Speech;
using VornExtension::GUI::TutorialHoleController;

namespace {

// A canvas of one unit per pixel over the 1280 × 720 stand-in screen with two buttons, and the game's
// click-tutorial template from content/Prefabs.
class ClickTutorialTest : public GuiTestWorld {
  protected:
    ClickTutorialTest() {
        engine::Resources::SetRoot(ROOMRUN_CONTENT_DIR);
        canvas = engine::GameObject::Create("Screen")->AddComponent<engine::Canvas>();
        taught = MakeButton("playButton", {-300.f, -100.f}, tapsOfTaught);
        other = MakeButton("shopButton", {300.f, 150.f}, tapsOfOther);
        engine.Tick();
    }

    // Builds a 160 × 120 button that counts its clicks in `taps`. The two buttons' centres lie 600
    // units apart across and 250 in height, so they cannot overlap and a hole over one leaves the
    // other covered.
    engine::Button* MakeButton(const std::string& name, engine::Vector2 at, int& taps) {
        engine::GameObject* object = engine::GameObject::Create(name, &canvas->transform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({160.f, 120.f});
        rect->SetAnchoredPosition(at);
        object->AddComponent<engine::Image>();
        auto* button = object->AddComponent<engine::Button>();
        // The counter is captured by reference, so it has to outlive the subscription. Both
        // counters are members declared before `clicks`, which is therefore destroyed first.
        clicks.push_back(button->onClick.Add([&taps] { ++taps; }));
        return button;
    }

    static VornEManager& Manager() { return *VornEManager::Ins(); }
    // The pool's copy on the canvas, while one is out.
    ClickTutorial* Shown() const {
        for (engine::Transform* child : canvas->transform().Children()) {
            auto* tutorial = child->gameObject().GetComponent<ClickTutorial>();
            // Having the component is not enough: a copy that went back to its pool is inactive
            // and must not count as shown.
            if (tutorial && child->gameObject().ActiveSelf()) return tutorial;
        }
        return nullptr;
    }

    engine::Canvas* canvas = nullptr;
    engine::Button* taught = nullptr;
    engine::Button* other = nullptr;
    int tapsOfTaught = 0;
    int tapsOfOther = 0;
    std::vector<engine::Subscription> clicks;
};

TEST_F(ClickTutorialTest, TheOverlayStopsTheGameAndOnlyTheTaughtButtonTakesATap) {
    int finished = 0;
    Manager().ShowClickTutorial(*canvas, *taught, [&] { ++finished; });
    engine.Tick();
    ClickTutorial* tutorial = Shown();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(Manager().isShowingClickTutorial);
    EXPECT_EQ(Manager().numPaused, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 0.f);
    EXPECT_EQ(tutorial->root->GetScreenRect().width, 1280.f) << "the overlay covers the whole canvas";
    // Both rectangles are taken on the screen, so they can be compared whatever parents the mask
    // and the button have.
    const engine::ScreenRect hole = tutorial->mask->GetScreenRect();
    const engine::ScreenRect button =
        taught->gameObject().GetComponent<engine::RectTransform>()->GetScreenRect();
    EXPECT_NEAR(hole.x, button.x, 1e-3f);
    EXPECT_NEAR(hole.y, button.y, 1e-3f);
    EXPECT_NEAR(hole.width, button.width, 1e-3f);
    EXPECT_NEAR(hole.height, button.height, 1e-3f);

    // Elsewhere the overlay swallows the tap.
    EXPECT_TRUE(engine::UiQuery::Tap("Screen/shopButton"));
    // Tap returned true although the button got nothing, because the overlay took the tap. Its
    // result does not tell who was hit; the counters do.
    EXPECT_EQ(tapsOfOther, 0);
    EXPECT_FALSE(TutorialHoleController::IsInTutorialZone());
    EXPECT_EQ(finished, 0);

    // Through the hole the button takes it, its own action included.
    EXPECT_TRUE(engine::UiQuery::Tap("Screen/playButton"));
    EXPECT_TRUE(TutorialHoleController::IsInTutorialZone());
    EXPECT_EQ(tapsOfTaught, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Shown(), nullptr) << "back in its pool";
    EXPECT_FALSE(Manager().isShowingClickTutorial);
    EXPECT_EQ(Manager().numPaused, 0);
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);

    // The finished tutorial no longer listens to the button.
    engine.Tick();
    EXPECT_TRUE(engine::UiQuery::Tap("Screen/playButton"));
    EXPECT_EQ(tapsOfTaught, 2);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ClickTutorialTest, ASecondTutorialWhileOneShowsIsIgnoredAndAnotherPauseOutlastsIt) {
    // The pause count goes 1 here, 2 with the first tutorial, stays 2 for the ignored one, falls
    // to 1 when the first finishes and to 0 at UnPause. Time runs again only at 0.
    Manager().Pause();  // a pausing screen already open
    std::vector<std::string> finished;
    Manager().ShowClickTutorial(*canvas, *taught, [&] { finished.push_back("first"); });
    Manager().ShowClickTutorial(*canvas, *other, [&] { finished.push_back("second"); });
    engine.Tick();
    EXPECT_EQ(Manager().numPaused, 2) << "the ignored one takes no pause";

    // This tap lands on the first tutorial's overlay. Had the second tutorial been accepted or
    // queued in its place, "second" could show up in the list.
    EXPECT_TRUE(engine::UiQuery::Tap("Screen/shopButton"));
    EXPECT_TRUE(engine::UiQuery::Tap("Screen/playButton"));
    EXPECT_EQ(finished, std::vector<std::string>{"first"});
    EXPECT_EQ(Manager().numPaused, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 0.f) << "the screen's pause still holds";

    // The next tutorial reuses the pooled copy.
    engine.Tick();
    Manager().ShowClickTutorial(*canvas, *other, [&] { finished.push_back("third"); });
    engine.Tick();
    // Two buttons and one tutorial copy; a freshly made copy beside the old one would give four.
    EXPECT_EQ(canvas->transform().ChildCount(), 3);
    EXPECT_TRUE(engine::UiQuery::Tap("Screen/shopButton"));
    EXPECT_EQ(finished, (std::vector<std::string>{"first", "third"}));
    Manager().UnPause();
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
}

TEST_F(ClickTutorialTest, TheHoleFilterPassesTouchesInsideItsRectangleOnlyWhileItIsOn) {
    engine::GameObject* object = engine::GameObject::Create("Hole", &canvas->transform());
    object->AddComponent<engine::RectTransform>()->SetSizeDelta({100.f, 100.f});
    auto* hole = object->AddComponent<TutorialHoleController>();
    // The middle of the 1280 × 720 screen. The hole is 100 units wide at one unit per pixel, so it
    // reaches 50 pixels each way: an offset of 49 is inside, 51 outside.
    const engine::Vector2 centre{640.f, 360.f};
    struct Case {
        const char* name;
        engine::Vector2 point;
        bool enabled;
        // True means the overlay itself takes the touch, false that the touch goes through to what
        // lies beneath.
        bool valid;
        bool inZone;
    };
    // The order matters for the last row. A hole that is switched off answers true without testing
    // the point, so the zone flag keeps the false left by "far away", even though the point is the
    // hole's centre.
    const Case cases[] = {
        {"centre of the hole", centre, true, false, true},
        {"just inside its edge", centre + engine::Vector2(49.f, -49.f), true, false, true},
        {"just outside", centre + engine::Vector2(51.f, 0.f), true, true, false},
        {"far away", {10.f, 10.f}, true, true, false},
        {"the hole switched off (the last test stands)", centre, false, true, false},
    };
    for (const Case& c : cases) {
        hole->SetEnabled(c.enabled);
        EXPECT_EQ(hole->IsRaycastLocationValid(c.point, nullptr), c.valid) << c.name;
        EXPECT_EQ(TutorialHoleController::IsInTutorialZone(), c.inZone) << c.name;
    }
}

// A speech bubble on a canvas: its button is the bubble, its label the typed line.
class SpeechTest : public GuiTestWorld {
  protected:
    SpeechTest() {
        auto* canvas = engine::GameObject::Create("Screen")->AddComponent<engine::Canvas>();
        engine::GameObject* bubble = engine::GameObject::Create("Bubble", &canvas->transform());
        bubble->AddComponent<engine::RectTransform>()->SetSizeDelta({600.f, 200.f});
        bubble->AddComponent<engine::Image>();
        engine::GameObject* label = engine::GameObject::Create("Text", &bubble->transform());
        label->AddComponent<engine::RectTransform>();
        text = label->AddComponent<engine::Text>();
        // The label lies over the bubble; if it took touches, a tap in the middle would hit the
        // text and not the button.
        text->raycastTarget = false;
        speech = bubble->AddComponent<Speech>();
        // The references and times are filled in before the Tick below, so the speech has them in
        // its first frame.
        speech->mainButton = bubble->AddComponent<engine::Button>();
        speech->speechText = text;
        // A line of n characters types in n × 0.1 s and then stays for 1 s unless it is tapped
        // away.
        speech->timeDoText = 0.1f;
        speech->maxTimeWait = 1.f;
        engine.Tick();
    }
    bool Shown() const { return speech->gameObject().ActiveSelf(); }
    // Returns nothing because ASSERT_TRUE can only be used in a void function. The extra frame
    // lets the speech act on the tap before the test looks.
    void TapBubble() {
        ASSERT_TRUE(engine::UiQuery::Tap("Screen/Bubble"));
        engine.Tick();
    }

    Speech* speech = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(SpeechTest, ATapCompletesTheLineAndTheNextTapGoesOn) {
    int finished = 0;
    // The underscore in a line stands for a line break: "Drag_to look" is shown as "Drag" above
    // "to look".
    speech->StartConversation({"Drag_to look", "Tap to jump"}, [&] { ++finished; });
    // Enough for about three of the twelve characters, so the line is still being typed when the
    // tap comes.
    RunSeconds(0.35);
    EXPECT_TRUE(speech->isTexting);
    EXPECT_FALSE(text->text.empty());
    EXPECT_LT(text->text.size(), std::string("Drag\nto look").size()) << "typed a character at a time";

    TapBubble();
    EXPECT_EQ(text->text, "Drag\nto look") << "complete at once, on two lines";
    EXPECT_FALSE(speech->isTexting);
    TapBubble();
    EXPECT_EQ(speech->conversationIndex, 1);
    EXPECT_TRUE(speech->isTexting);
    // Each line needs two taps, one to complete it and one to go on. The third tap completes "Tap
    // to jump"; the fourth passes the last line, which calls the callback and hides the bubble.
    TapBubble();
    TapBubble();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Shown());
}

TEST_F(SpeechTest, ACompleteLineGivesWayByItselfOnTheGameClockOnly) {
    int finished = 0;
    speech->StartConversation({"Hi", "Go"}, [&] { ++finished; });
    // "Hi" types in 0.2 s, then stays maxTimeWait.
    RunSeconds(0.25);
    EXPECT_EQ(text->text, "Hi");
    EXPECT_FALSE(speech->isTexting);

    engine::Time::SetTimeScale(0.f);
    // Three times maxTimeWait, so a wait counted in real time would have run out by now.
    RunSeconds(3.0);
    EXPECT_EQ(speech->conversationIndex, 0) << "a pause holds the line";
    engine::Time::SetTimeScale(1.f);
    // About 0.05 s of the wait was used before the pause, so the remaining 0.95 s ends within this
    // second.
    RunSeconds(1.0);
    EXPECT_EQ(speech->conversationIndex, 1);
    // "Go" needs 0.2 s of typing and 1 s of waiting, 1.2 s in all, so 1.5 s is enough to end the
    // conversation.
    RunSeconds(1.5);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Shown());
}

}  // namespace
