/*
 * Tests four small widgets, each on objects built in the test itself: a component that fits a
 * canvas scaler to the screen's shape, a button that shrinks while held, a toggle and a transition
 * curtain. The canvas tests change the screen size and read the scaler at once, without a frame
 * between. The button and toggle tests tap by object path and compare what the widget's own
 * handlers and the class-wide callbacks are told. The curtain test stops game time and measures
 * each step on the real clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "extension/gui/AutoMatchCanvas.h"
#include "extension/gui/ButtonScale.h"
#include "extension/gui/ToggleButton.h"
#include "extension/gui/TransitionGUI.h"
#include "tests/support/GuiTestWorld.h"

using VornExtension::GUI::AutoMatchCanvas;
using VornExtension::GUI::ButtonScale;
using VornExtension::GUI::ToggleButton;
using VornExtension::GUI::TransitionGUI;

namespace {

// Small widgets on a canvas of one unit per pixel over the stand-in screen.
class WidgetsTest : public GuiTestWorld {
  protected:
    WidgetsTest() { canvas = engine::GameObject::Create("Screen")->AddComponent<engine::Canvas>(); }

    // An object of `size` at the canvas's centre with an image on it.
    engine::GameObject* Element(const std::string& name, engine::Vector2 size = {200.f, 100.f}) {
        engine::GameObject* object = engine::GameObject::Create(name, &canvas->transform());
        object->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
        object->AddComponent<engine::Image>();
        return object;
    }

    engine::Canvas* canvas = nullptr;
};

TEST_F(WidgetsTest, TheCanvasMatchesWidthOrHeightByTheScreensShape) {
    struct Case {
        int width;
        int height;
        // 0 fits the canvas to the screen's width, 1 to its height.
        float match;
    };
    const std::vector<Case> cases{
        {1080, 1920, 0.f},  // 0.5625, the design's own shape
        {1440, 2560, 0.f},  // wider in pixels, the same shape
        {1200, 1920, 1.f},  // a tablet: wider than the design
        {1080, 2340, 0.f},  // a tall phone
        {1280, 720, 1.f},   // landscape
    };
    for (const Case& c : cases) {
        // The size is set before the component is added, because the check follows with no frame
        // between: the match has to be right as soon as AddComponent returns.
        engine::Screen::SetSize(c.width, c.height);
        engine::GameObject* object = engine::GameObject::Create("Matched");
        auto* scaler = object->AddComponent<engine::CanvasScaler>();
        // Starts at neither answer, so both 0 and 1 prove that the component wrote the value.
        scaler->matchWidthOrHeight = 0.5f;
        object->AddComponent<AutoMatchCanvas>();
        EXPECT_EQ(scaler->matchWidthOrHeight, c.match) << c.width << "x" << c.height;
    }
    // A window that changes shape is followed.
    engine::GameObject* object = engine::GameObject::Create("Resized");
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    object->AddComponent<AutoMatchCanvas>();
    // 720 / 1280 is 0.5625, the design's shape, which gives 0; turned to 1280 × 720 the screen is
    // wider than that, which gives 1.
    engine::Screen::SetSize(720, 1280);
    EXPECT_EQ(scaler->matchWidthOrHeight, 0.f);
    engine::Screen::SetSize(1280, 720);
    EXPECT_EQ(scaler->matchWidthOrHeight, 1.f);
}

TEST_F(WidgetsTest, ATurningCanvasMeetsTheScreensShortSideWhicheverWayItIsHeld) {
    engine::GameObject* object = engine::GameObject::Create("Play");
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280.f, 720.f};
    engine::Screen::SetSize(1280, 720);
    auto* matcher = object->AddComponent<AutoMatchCanvas>();
    matcher->defaultWidth = 1280.f;
    matcher->defaultHeight = 720.f;
    matcher->turnWithScreen = true;
    struct Case {
        int width;
        int height;
        engine::Vector2 reference;
        float scale;  // pixels per canvas unit
    };
    // The smaller of the two ratios decides, so the whole reference area stays on the screen. For
    // 2340 × 1080 they are 2340 / 1280 = 1.83 and 1080 / 720 = 1.5, giving 1.5; for 1024 × 768
    // they are 0.8 and 1.07, giving 0.8. In portrait the reference turns too, so 1080 × 2340 gives
    // 1080 / 720 = 1.5 again.
    const std::vector<Case> cases{
        {1280, 720, {1280.f, 720.f}, 1.f},    // the design
        {2340, 1080, {1280.f, 720.f}, 1.5f},  // 19.5:9: the height decides
        {1024, 768, {1280.f, 720.f}, 0.8f},   // 4:3: the width decides
        {720, 1280, {720.f, 1280.f}, 1.f},    // portrait: controls keep their landscape size
        {1080, 2340, {720.f, 1280.f}, 1.5f},  // a tall phone held upright
        {1280, 720, {1280.f, 720.f}, 1.f},    // and back
    };
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        EXPECT_EQ(scaler->referenceResolution, c.reference) << c.width << "x" << c.height;
        EXPECT_NEAR(scaler->ScaleFactorFor(static_cast<float>(c.width), static_cast<float>(c.height)),
                    c.scale, 1e-4f)
            << c.width << "x" << c.height;
    }
    // Without the option a portrait screen fits the landscape design across its width, as before.
    matcher->turnWithScreen = false;
    scaler->referenceResolution = {1280.f, 720.f};
    engine::Screen::SetSize(720, 1280);
    // 720 / 1280 = 0.5625. With the turned reference the same screen had a scale of 1, so controls
    // come out at little more than half that size here.
    EXPECT_NEAR(scaler->ScaleFactorFor(720.f, 1280.f), 720.f / 1280.f, 1e-4f);
}

TEST_F(WidgetsTest, AScaledButtonTellsItsClicksAndShrinksWhileHeld) {
    auto* button = Element("playButton")->AddComponent<ButtonScale>();
    // With the selectable's own transition off, the scaling is the only reaction to a press.
    button->transition = engine::Selectable::Transition::None;
    button->muteClickSound = true;
    std::vector<std::string> told;
    // This callback belongs to the class and not to one button, so it passes the button's name.
    // The subscription is a local declared after `told` and goes away before it.
    const auto clicks =
        ButtonScale::OnClickButtonCallback.Add([&](const std::string& name) { told.push_back(name); });
    int own = 0;
    const auto pressed = button->onClick.Add([&] { ++own; });
    engine.Tick();

    ASSERT_TRUE(engine::UiQuery::Tap("Screen/playButton"));
    EXPECT_EQ(own, 1);
    EXPECT_EQ(told, std::vector<std::string>{"playButton"});
    button->SetInteractable(false);
    // The result of Tap is left unchecked, since only the silence of the callback matters here.
    engine::UiQuery::Tap("Screen/playButton");
    EXPECT_EQ(told.size(), 1u) << "a button that does not respond tells nothing";
    button->SetInteractable(true);

    int downs = 0;
    button->OnPointerDownCallback = [&] { ++downs; };
    // The press lasts 30 frames. The first look comes after 20, while it is still held and the
    // shrinking is over; the second after 50, which leaves about 20 frames for growing back.
    engine::UiQuery::Hold(button->gameObject(), 30);
    engine.RunFrames(20);
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(button->isPressed);
    EXPECT_NEAR(button->transform().LocalScale().x, button->zoomInScale, 1e-3f);
    engine.RunFrames(30);
    EXPECT_FALSE(button->isPressed);
    EXPECT_NEAR(button->transform().LocalScale().x, 1.f, 1e-3f);
}

TEST_F(WidgetsTest, AToggleFlipsOnEveryClickAndShowsItsState) {
    engine::GameObject* object = Element("soundToggle");
    engine::GameObject* label = engine::GameObject::Create("Label", &object->transform());
    auto* title = label->AddComponent<engine::Text>();
    // The label sits over the middle of the toggle and would otherwise take the tap meant for the
    // button.
    title->raycastTarget = false;
    object->AddComponent<engine::Button>();
    auto* toggle = object->AddComponent<ToggleButton>();
    VornExtension::GUI::ToggleConfigs look;
    look.TitleText = title;
    look.ActiveTitle = "Sound on";
    look.DisableTitle = "Sound off";
    toggle->configs.push_back(look);
    std::vector<std::string> told;
    // One handler belongs to this toggle, the other to the whole class. The list expected at the
    // end also fixes their order: on each click the toggle's own handler runs first.
    toggle->OnToggle = [&](bool on) { told.push_back(on ? "on" : "off"); };
    const auto flips = ToggleButton::OnToggleCallback.Add(
        [&](const std::string& name, bool on) { told.push_back(name + (on ? " on" : " off")); });

    // SetUp shows the state without telling either handler. Starting from on, the two clicks below
    // go to off and back to on.
    toggle->SetUp(true);
    EXPECT_EQ(title->text, "Sound on");
    EXPECT_TRUE(told.empty()) << "set up quietly";
    engine.Tick();
    ASSERT_TRUE(engine::UiQuery::Tap("Screen/soundToggle"));
    EXPECT_FALSE(toggle->isActive);
    EXPECT_EQ(title->text, "Sound off");
    ASSERT_TRUE(engine::UiQuery::Tap("Screen/soundToggle"));
    EXPECT_EQ(title->text, "Sound on");
    EXPECT_EQ(told, (std::vector<std::string>{"off", "soundToggle off", "on", "soundToggle on"}));
}

TEST_F(WidgetsTest, TheCurtainClosesWaitsAndOpensOnRealTime) {
    engine::Time::SetTimeScale(0.f);
    engine::GameObject* curtain = Element("Curtain");
    auto* transition = engine::GameObject::Create("Transition")->AddComponent<TransitionGUI>();
    transition->timeOpen = 0.5f;
    transition->timeWait = 0.25f;
    transition->timeClose = 0.5f;
    transition->curtain = curtain->GetComponent<engine::Image>();
    engine.Tick();
    EXPECT_FALSE(curtain->ActiveSelf()) << "hidden from the start";

    std::vector<std::pair<std::string, float>> steps;
    // Makes a callback that notes its name and the real time at which it ran. The name is captured
    // by value because the parameter is gone once this lambda returns; `steps` is captured by
    // reference and lives to the end of the test.
    auto step = [&](std::string name) {
        return [&, name] { steps.emplace_back(name, engine::Time::RealTime()); };
    };
    transition->ShowTransition(step("first closed"), step("first opens"), step("first done"));
    // Ten frames are about 0.17 s, well inside the 0.5 s of closing, so the first transition is
    // replaced before it reaches any of its steps.
    engine.RunFrames(10);
    const float start = engine::Time::RealTime();
    transition->ShowTransition(step("closed"), step("opens"), step("done"));
    engine.Tick();
    EXPECT_TRUE(transition->IsShowing);
    EXPECT_TRUE(curtain->ActiveSelf());
    EXPECT_TRUE(transition->curtain->raycastTarget) << "it blocks touches while it closes";
    // At about 0.6 s the curtain has closed and is in its wait, which lasts from 0.5 to 0.75 s, so
    // it is fully opaque. The look at 0.9 s falls into the opening, the one at 1.5 s after its end
    // at 1.25 s.
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(transition->curtain->color.a, 1.f);
    RunSeconds(0.3);
    EXPECT_FALSE(transition->curtain->raycastTarget) << "touches pass once it opens";
    RunSeconds(0.6);
    EXPECT_FALSE(transition->IsShowing);
    EXPECT_FALSE(curtain->ActiveSelf());

    // Has to stop the test on a mismatch, as the loop below indexes `steps` by the expected count.
    ASSERT_EQ(steps.size(), 3u) << "the stopped transition runs none of its steps";
    // Closing ends at 0.5 s, the wait at 0.5 + 0.25 = 0.75 s, the opening at 0.75 + 0.5 = 1.25 s.
    const std::vector<std::pair<std::string, float>> expected{
        {"closed", 0.5f}, {"opens", 0.75f}, {"done", 1.25f}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(steps[i].first, expected[i].first);
        // Steps run on frames, so two frames at 60 a second are allowed either way.
        EXPECT_NEAR(steps[i].second - start, expected[i].second, 2.f / 60.f) << steps[i].first;
    }
}

}  // namespace
