/*
 * Opens the game's real screens on a headless display and works them as a player would, by tapping
 * paths, moving sliders and raising the input events they listen to. A screen is opened through
 * the services, started by a tick and, where it animates in, given half a second before it is
 * tapped. Results are read from the shared settings, the pause count, the recorded service calls
 * and the visible objects. The last test lays out a list of screens on four display shapes and
 * measures their controls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "extension/PlayerDatas.h"
#include "extension/VornEManager.h"
#include "extension/audio/VornAudioSettings.h"
#include "game/GameTypes.h"
#include "game/flow/DataManagerP.h"
#include "game/flow/Services.h"
#include "game/gui/MovingTutorial.h"
#include "game/gui/PlayGUIP.h"
#include "game/gui/SelectBotViewGUI.h"
#include "game/gui/SelectViewGUI.h"
#include "game/gui/SettingGUIP.h"
#include "game/player/CharacterGraphicP.h"
#include "game/player/input/ControlPositionJoyStick.h"
#include "game/player/input/InputManagerP.h"
#include "game/player/input/UITouchPanelP.h"
#include "tests/support/GuiTestWorld.h"
#include "tests/support/ServiceRecorder.h"

using VornExtension::VornEManager;

namespace {

// The game's own play, settings and view-choice screens from content/GUI, on the headless 1280 × 720
// screen, with the input manager their controls press.
class PlayScreensTest : public GuiTestWorld {
  protected:
    PlayScreensTest() : GuiTestWorld(&RegisterGameTypes) {
        engine::Resources::SetRoot(ROOMRUN_CONTENT_DIR);
        // The play screen's controls press this manager, so it is created before a test opens a
        // screen.
        engine::GameObject::Create("InputManager")->AddComponent<InputManagerP>();
    }

    // Opens the screen as the game does and runs a frame, so it has started.
    template <class T>
    T* OpenScreen(const std::string& name) {
        // The result is null if no screen of that name exists or if it has another type, so tests
        // that use the pointer check it first.
        Services::OpenScreen(name);
        engine.Tick();
        return dynamic_cast<T*>(Controller().FindGUI(name));
    }
    // Serves as a visibility check because the search passes over objects that are switched off. A
    // misspelt path also gives false, so a path expected to be hidden is best seen shown in some
    // other step.
    static bool Shown(const std::string& path) { return engine::UiQuery::Find(path) != nullptr; }
    // False both for a screen that was never created and for one that has been closed.
    static bool IsOpen(const std::string& screen) {
        const VornExtension::GUI::BaseGUI* gui = Controller().FindGUI(screen);
        return gui && gui->IsOpen();
    }
    void Tap(const std::string& path) {
        // A failed assertion leaves only this helper; the test itself goes on, with the path in
        // the message.
        ASSERT_TRUE(engine::UiQuery::Tap(path)) << path;
        engine.Tick();
    }
    // Runs until the open screens' show animations are over.
    void Settle() { RunSeconds(0.5); }

    ServiceRecorder services;
};

TEST_F(PlayScreensTest, ThePlayScreenShowsJumpOnFootAndUpDownWhileFlying) {
    PlayGUIP* play = OpenScreen<PlayGUIP>("PlayGUIP");
    ASSERT_NE(play, nullptr);
    struct Step {
        const char* name;
        bool flying;
    };
    const Step steps[] = {{"a jetpack on", true}, {"the jetpack off", false}};
    // The jump button and the two flying buttons exclude each other, so one flag gives all three
    // expectations.
    auto expectShown = [](const char* name, bool flying) {
        EXPECT_EQ(Shown("PlayGUIP/normalGroup/jumpButton"), !flying) << name;
        EXPECT_EQ(Shown("PlayGUIP/flyGroup/upButton"), flying) << name;
        EXPECT_EQ(Shown("PlayGUIP/flyGroup/downButton"), flying) << name;
    };
    expectShown("on foot at the start", false);
    for (const Step& step : steps) {
        // Raised without a frame in between: the buttons must have changed by the time the event
        // returns.
        CharacterGraphicP::OnToggleFly.Invoke(step.flying);
        expectShown(step.name, step.flying);
    }
    // The look and move panels take touches but show nothing.
    for (const char* panel : {"PlayGUIP/LookPanel", "PlayGUIP/MoveArea"}) {
        engine::GameObject* object = engine::UiQuery::Find(panel);
        ASSERT_NE(object, nullptr) << panel;
        // The alpha is zero but the image must stay a raycast target, or touches on the panel
        // would pass through it.
        EXPECT_EQ(object->GetComponent<engine::Image>()->color.a, 0.f) << panel;
        EXPECT_TRUE(object->GetComponent<engine::Image>()->raycastTarget) << panel;
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PlayScreensTest, HidingTheInterfaceTwiceRestoresItAndItsButtonsWorkWhileHidden) {
    PlayGUIP* play = OpenScreen<PlayGUIP>("PlayGUIP");
    ASSERT_NE(play, nullptr);
    auto* group = play->gameObject().GetComponent<engine::CanvasGroup>();
    // A known starting view, so the toggle below has to end in first person and log fps.
    DataManagerP::SetIsTPS(true);

    Tap("PlayGUIP/TopBar/toggleAlphaButton");
    // Hiding sets the group's alpha to 0 and leaves the objects active, which is why the buttons
    // can still be found and tapped.
    EXPECT_FALSE(play->isShowing);
    EXPECT_EQ(group->alpha, 0.f);
    // Invisible, every button still answers.
    Tap("PlayGUIP/TopBar/toggleViewButton");
    EXPECT_FALSE(DataManagerP::IsTPS());
    EXPECT_EQ(services.Events("select_view"), std::vector<std::string>{"select_view (view=fps)"});
    Tap("PlayGUIP/TopBar/shopButton");
    EXPECT_TRUE(services.Opened("SkinGUIP"));
    // The shop covers the play screen until it is closed.
    Services::CloseScreen("SkinGUIP");
    // The shop must be quite gone before the next tap, as it lies over the button.
    Settle();
    Tap("PlayGUIP/TopBar/toggleAlphaButton");
    EXPECT_TRUE(play->isShowing);
    EXPECT_EQ(group->alpha, 1.f);

    Tap("PlayGUIP/TopBar/pauseButton");
    EXPECT_TRUE(IsOpen("SettingGUIP"));
}

TEST_F(PlayScreensTest, TheCameraHintGoesAtTheFirstLookAndTheScreenSubscribesOnce) {
    PlayGUIP* play = OpenScreen<PlayGUIP>("PlayGUIP");
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(Shown("PlayGUIP/LookPanel/cameraTutorial"));
    // Stands for the first drag on the look panel; the hint has to go within this call.
    UITouchPanelP::OnChangeInput.Invoke({4.f, -2.f});
    EXPECT_TRUE(play->isUseRotateCameraTemp);
    EXPECT_FALSE(Shown("PlayGUIP/LookPanel/cameraTutorial"));

    // A death closes the play screen and a revival opens it again: the hint stays away, and the buttons
    // act once per tap.
    Services::CloseScreen("PlayGUIP");
    engine.Tick();
    // The same screen opens a second time. A start that subscribed again would leave two listeners
    // on each button.
    OpenScreen<PlayGUIP>("PlayGUIP");
    EXPECT_FALSE(Shown("PlayGUIP/LookPanel/cameraTutorial"));
    const bool tps = DataManagerP::IsTPS();
    // Two listeners would flip the view twice, leaving it as it was, and would log two events;
    // both checks below would then fail.
    Tap("PlayGUIP/TopBar/toggleViewButton");
    EXPECT_EQ(DataManagerP::IsTPS(), !tps);
    EXPECT_EQ(services.Events("select_view").size(), 1u);
}

TEST_F(PlayScreensTest, TheJoystickHandShowsTheStrokeUntilTheFirstRealDeflection) {
    OpenScreen<PlayGUIP>("PlayGUIP");
    engine::GameObject* lesson = engine::UiQuery::Find("PlayGUIP/MoveArea/MoveTutorial");
    ASSERT_NE(lesson, nullptr);
    engine::Transform* hand = lesson->transform().Find("Hand");
    ASSERT_NE(hand, nullptr);
    // Kept as the reference for whether the hand has moved at all.
    const engine::Vector3 start = hand->LocalPosition();
    // The hand moves on real time, under a pause too.
    engine::Time::SetTimeScale(0.f);
    // With the time scale at zero an animation on game time would still be at its start after
    // these 0.3 seconds.
    RunSeconds(0.3);
    EXPECT_NE(hand->LocalPosition(), start);
    engine::Time::SetTimeScale(1.f);

    struct Case {
        const char* name;
        engine::Vector2 input;
        bool stays;
    };
    // The cases build on each other. The dead zone ends somewhere between a tremor of 0.01 on each
    // axis and a push of 0.02, and the last case checks that the lesson does not return once the
    // stick is at rest.
    const Case cases[] = {
        {"no input", {0.f, 0.f}, true},
        {"a tremor of 0.01", {0.01f, -0.01f}, true},
        {"a push back of 0.02", {0.f, -0.02f}, false},
        {"then standing still", {0.f, 0.f}, false},
    };
    for (const Case& c : cases) {
        ControlPositionJoyStick::OnChangeMoveInput.Invoke(c.input);
        // The lesson is given a frame to react before its state is read.
        engine.Tick();
        EXPECT_EQ(lesson->ActiveSelf(), c.stays) << c.name;
    }
}

TEST_F(PlayScreensTest, TheSettingsHoldOnePauseAndLeadToTheRestartConfirmation) {
    auto* settings = OpenScreen<SettingGUIP>("SettingGUIP");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 0.f);
    // Pausing is counted, and time runs again only when the count is back at 0.
    EXPECT_EQ(VornEManager::Ins()->numPaused, 1);
    Services::OpenScreen("SettingGUIP");
    EXPECT_EQ(VornEManager::Ins()->numPaused, 1) << "opened twice, one pause";

    // Another holder of the pause (a tutorial, an offer) outlasts the settings.
    VornEManager::Ins()->Pause();
    Settle();
    Tap("SettingGUIP/Panel/closeButton");
    EXPECT_FALSE(IsOpen("SettingGUIP"));
    EXPECT_EQ(engine::Time::TimeScale(), 0.f);
    // The screen has already given its pause back. Releasing again would take the other holder's
    // and set the game running.
    Services::CloseScreen("SettingGUIP");
    EXPECT_EQ(VornEManager::Ins()->numPaused, 1) << "closing a closed screen releases nothing";
    // The other holder lets go, the count reaches 0 and time runs again.
    VornEManager::Ins()->UnPause();
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);

    // Lets the closing finish before the same screen is opened again.
    RunSeconds(0.5);
    OpenScreen<SettingGUIP>("SettingGUIP");
    Settle();
    // The pause changes hands here: the settings release theirs and the confirmation takes one, so
    // the count ends at 1. A leaked pause would make it 2.
    Tap("SettingGUIP/Panel/restartGameButton");
    EXPECT_FALSE(IsOpen("SettingGUIP"));
    EXPECT_FALSE(settings->HoldsPause());
    EXPECT_TRUE(IsOpen("RestartGameGUIP"));
    EXPECT_EQ(VornEManager::Ins()->numPaused, 1) << "the confirmation's own pause";
    Services::CloseScreen("RestartGameGUIP");
    // Nothing is left over after the whole chain, so the game runs again.
    EXPECT_EQ(VornEManager::Ins()->numPaused, 0);
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
}

TEST_F(PlayScreensTest, TheSlidersStartAtTheStoredSettingsAndStoreEveryMove) {
    // Two different values, so a slider tied to the wrong setting would show.
    DataManagerP::SetFOVSeting(0.25f);
    DataManagerP::SetSensitiveSeting(0.75f);
    std::vector<float> fovs;
    std::vector<float> sensitivities;
    // Both listeners are attached before the screen opens, so a value written back while the
    // sliders are being set up would be caught.
    engine::Subscription fov = DataManagerP::OnChangeFOV.Add([&](float value) { fovs.push_back(value); });
    engine::Subscription sensitive =
        DataManagerP::OnChangeSensitive.Add([&](float value) { sensitivities.push_back(value); });
    OpenScreen<SettingGUIP>("SettingGUIP");
    // Returns null for a missing slider after noting the failure, and the assertion below then
    // ends the test before the pointer is used.
    auto slider = [](const char* name) {
        engine::GameObject* object =
            engine::UiQuery::Find(std::string("SettingGUIP/Panel/Sliders/") + name + "/Slider");
        EXPECT_NE(object, nullptr) << name;
        return object ? object->GetComponent<engine::Slider>() : nullptr;
    };
    engine::Slider* fovSlider = slider("FieldOfView");
    engine::Slider* sensitiveSlider = slider("Sensitivity");
    ASSERT_TRUE(fovSlider && sensitiveSlider);
    EXPECT_FLOAT_EQ(fovSlider->Value(), 0.25f);
    EXPECT_FLOAT_EQ(sensitiveSlider->Value(), 0.75f);
    EXPECT_TRUE(fovs.empty() && sensitivities.empty()) << "showing the stored values stores nothing";

    // One move must store the value and raise one event. The lists are compared whole, so a second
    // event or one sent to the other setting would fail.
    fovSlider->SetValue(0.8f);
    sensitiveSlider->SetValue(0.1f);
    EXPECT_FLOAT_EQ(DataManagerP::FOVSeting(), 0.8f);
    EXPECT_FLOAT_EQ(DataManagerP::SensitiveSeting(), 0.1f);
    EXPECT_EQ(fovs, std::vector<float>{0.8f});
    EXPECT_EQ(sensitivities, std::vector<float>{0.1f});
}

TEST_F(PlayScreensTest, TheSettingsSwitchesShowAndStoreMusicSoundAndVibration) {
    using VornExtension::PlayerDatas;
    using VornExtension::Audio::AudioMixerGroupType;
    using VornExtension::Audio::VornAudioSettings;
    // Sound alone is switched off beforehand, so one switch starts in the other position from the
    // rest.
    VornAudioSettings::SetOn(AudioMixerGroupType::SFX, false);
    OpenScreen<SettingGUIP>("SettingGUIP");
    Settle();
    const std::string toggles = "SettingGUIP/Panel/Toggles/";
    // Looks the icon up at each call, so it reads what the switch shows at that moment.
    auto icon = [&](const char* toggle) {
        return engine::UiQuery::Find(toggles + toggle + "/Button/Icon")->GetComponent<engine::Text>()->text;
    };
    EXPECT_EQ(icon("SoundToggle"), "<icon=mute>") << "the switch shows the stored state when it opens";

    // Each tap flips its own switch: music and vibration go from on to off, sound from off to on.
    // A tap that merely switched off would leave the sound muted.
    Tap(toggles + "MusicToggle/Button");
    Tap(toggles + "SoundToggle/Button");
    Tap(toggles + "VibrateToggle/Button");
    EXPECT_FALSE(VornAudioSettings::IsOn(AudioMixerGroupType::BgMusic));
    EXPECT_TRUE(VornAudioSettings::IsOn(AudioMixerGroupType::SFX));
    EXPECT_FALSE(PlayerDatas::CanVibrate());
    EXPECT_EQ(icon("MusicToggle"), "<icon=mute>");
}

TEST_F(PlayScreensTest, TheFirstLaunchViewChoiceStoresTheViewLogsItAndCloses) {
    struct Case {
        const char* button;
        bool tps;
        const char* event;
    };
    const Case cases[] = {
        {"fpsButton", false, "first_select_view (view=fps)"},
        {"tpsButton", true, "first_select_view (view=tps)"},
    };
    for (const Case& c : cases) {
        // Drops what the case before recorded, so the event list holds this case's choice alone.
        services.Clear();
        // Starts from the opposite view, so that either button brings a real change and the
        // listener has something to hear.
        DataManagerP::SetIsTPS(!c.tps);
        DataManagerP::SetIsSelectedView(false);
        std::vector<bool> views;
        engine::Subscription viewChanged =
            DataManagerP::OnChangeView.Add([&](bool tps) { views.push_back(tps); });
        ASSERT_NE(OpenScreen<SelectViewGUI>("SelectViewGUI"), nullptr);
        Settle();
        Tap(std::string("SelectViewGUI/Panel/") + c.button);
        EXPECT_EQ(DataManagerP::IsTPS(), c.tps) << c.button;
        // Exactly one change, with the chosen view.
        EXPECT_EQ(views, std::vector<bool>{c.tps}) << c.button << ": the player switches view";
        EXPECT_TRUE(DataManagerP::IsSelectedView()) << c.button;
        EXPECT_EQ(services.Events("first_select_view"), std::vector<std::string>{c.event});
        EXPECT_FALSE(IsOpen("SelectViewGUI")) << c.button;
        // The screen finishes closing before the next case opens it again.
        Settle();
    }
}

// The first launch's view choice may open while other popups are up (the rating prompt, the settings): it
// lies over them and takes the taps.
TEST_F(PlayScreensTest, TheViewChoiceLiesOverTheOtherPopupsAndTakesTheTap) {
    // Third person at the start, so that choosing first person can be told from no effect.
    DataManagerP::SetIsTPS(true);
    DataManagerP::SetIsSelectedView(false);
    // These open first, which would put the view choice below them if the order of opening
    // decided.
    for (const char* popup : {"SettingGUIP", "RateGUI", "GiftGUIP"})
        Services::OpenScreen(popup);
    ASSERT_NE(OpenScreen<SelectViewGUI>("SelectViewGUI"), nullptr);
    Settle();
    // The view changes only if the tap reaches this button and not one of the popups opened before
    // it.
    Tap("SelectViewGUI/Panel/fpsButton");
    EXPECT_TRUE(DataManagerP::IsSelectedView());
    EXPECT_FALSE(DataManagerP::IsTPS());
    EXPECT_FALSE(IsOpen("SelectViewGUI"));
}

TEST_F(PlayScreensTest, TheCheatGroupShowsOnlyInTheAdFreeTestModeAndOpensTheMap) {
    struct Case {
        const char* name;
        bool cheating;
    };
    const Case cases[] = {{"a player's build", false}, {"the ad-free test mode", true}};
    for (const Case& c : cases) {
        // The source refers to an element of the cases array, which outlives the loop, so the test
        // mode still answers for the tap after it.
        Services::SetCheatingSource([&c] { return c.cheating; });
        // A fresh screen: the group decides when it starts.
        if (VornExtension::GUI::BaseGUI* old = Controller().FindGUI("PlayGUIP"))
            engine::GameObject::Destroy(&old->gameObject());
        // A frame for the destruction, so that opening builds a new screen instead of finding the
        // old one.
        engine.Tick();
        OpenScreen<PlayGUIP>("PlayGUIP");
        EXPECT_EQ(Shown("PlayGUIP/CheatGroup/mapButton"), c.cheating) << c.name;
    }
    // The last case left the test mode on, so the map button is there to be tapped.
    Tap("PlayGUIP/CheatGroup/mapButton");
    EXPECT_TRUE(services.Opened("MapGUI"));
}

TEST_F(PlayScreensTest, ThePreviewViewChoiceFramesTheViewAndPlayStartsTheGameSceneInIt) {
    // Collects the names of the scenes that are built, which shows what the play button loads
    // without any scene content.
    std::vector<std::string> built;
    engine::SceneManager& scenes = engine::Engine::Current().Scenes();
    // The first function says that every scene exists; the second stands in for the builder, notes
    // the name and reports success.
    scenes.SetSceneSource([](const std::string&) { return true; },
                          [&built](engine::Scene& scene) {
                              built.push_back(scene.Name());
                              return true;
                          });
    scenes.SetBuildScenes({"BotPreview", "World1"});
    ASSERT_NE(OpenScreen<SelectBotViewGUI>("SelectBotViewGUI"), nullptr);
    Settle();
    struct Step {
        const char* button;
        bool tps;
    };
    // Going to third person and back shows that the border moves both ways. The last step leaves
    // first person chosen, which the end of the test relies on.
    for (const Step& step : {Step{"fpsButton", false}, Step{"tpsButton", true}, Step{"fpsButton", false}}) {
        Tap(std::string("SelectBotViewGUI/Panel/") + step.button);
        EXPECT_EQ(DataManagerP::IsTPS(), step.tps) << step.button;
        EXPECT_EQ(Shown("SelectBotViewGUI/Panel/tpsButton/Border"), step.tps) << step.button;
        EXPECT_EQ(Shown("SelectBotViewGUI/Panel/fpsButton/Border"), !step.tps) << step.button;
    }
    EXPECT_TRUE(IsOpen("SelectBotViewGUI")) << "a choice alone does not close it";
    Tap("SelectBotViewGUI/Panel/playButton");
    // One more frame after the tap, in which the requested scene gets loaded.
    engine.Tick();
    // One build, and of the second scene in the list: the preview itself is not loaded again.
    EXPECT_EQ(built, std::vector<std::string>{"World1"});
    EXPECT_FALSE(IsOpen("SelectBotViewGUI"));
    EXPECT_FALSE(DataManagerP::IsTPS()) << "the game starts in first person";
}

TEST_F(PlayScreensTest, EveryControlFitsOnEveryScreenShapeAndIsBigEnoughForAThumb) {
    struct Shape {
        const char* name;
        int width;
        int height;
    };
    // Two wide shapes, a squarer one and an upright one, so that both the width and the height get
    // tight.
    const Shape shapes[] = {
        {"16:9 landscape", 1280, 720},
        {"4:3 tablet", 1024, 768},
        {"19.5:9 phone", 2340, 1080},
        {"portrait phone", 720, 1280},
    };
    const char* screens[] = {"PlayGUIP",         "CurrencyGUI",     "SettingGUIP",    "SelectViewGUI",
                             "SelectBotViewGUI", "CheckPointGUI",   "ReviveGUI",      "SkipGUI",
                             "RipGUI",           "CompleteGameGUI", "RestartGameGUIP"};
    for (const Shape& shape : shapes) {
        // Set before the screens of this shape open, so they are laid out for the new size.
        engine::Screen::SetSize(shape.width, shape.height);
        for (const char* name : screens) {
            const std::string where = std::string(shape.name) + ", " + name;
            Services::OpenScreen(name);
            // Measured only after the show animation, while which a panel may still be moving or
            // scaled.
            Settle();
            VornExtension::GUI::BaseGUI* screen = Controller().FindGUI(name);
            ASSERT_NE(screen, nullptr) << where;
            // The controls of this screen measured so far. Comparing a new one with these covers
            // each pair once.
            std::vector<engine::ScreenRect> placed;
            // Controls that are switched off are left out, so buttons that take turns in one place
            // do not count as overlapping.
            for (engine::Selectable* control :
                 screen->gameObject().GetComponentsInChildren<engine::Selectable>(false)) {
                const auto* rect = control->gameObject().GetComponent<engine::RectTransform>();
                ASSERT_NE(rect, nullptr) << where;
                const std::string what = where + ", " + control->gameObject().Name();
                // In pixels of the display, for the fit and the overlap. The size checks use the
                // rectangle's own units, which do not depend on the display's resolution.
                const engine::ScreenRect onScreen = rect->GetScreenRect();
                // The backdrop that closes a popup covers everything by design.
                if (control->gameObject().Name() == "Dim") continue;
                // Half a pixel of slack on each edge absorbs rounding in the layout.
                EXPECT_GE(onScreen.x, -0.5f) << what;
                EXPECT_GE(onScreen.y, -0.5f) << what;
                EXPECT_LE(onScreen.x + onScreen.width, shape.width + 0.5f) << what;
                EXPECT_LE(onScreen.y + onScreen.height, shape.height + 0.5f) << what;
                EXPECT_GE(rect->Rect().width, 96.f) << what << ": reference pixels across";
                EXPECT_GE(rect->Rect().height, 96.f) << what << ": reference pixels high";
                for (const engine::ScreenRect& other : placed) {
                    // Two rectangles are apart if one ends where or before the other begins, on
                    // either axis. With a control from x 100 to 196, a neighbour at 196 only
                    // touches it and passes, while one at 195 overlaps unless they are apart
                    // vertically.
                    const bool apart =
                        onScreen.x >= other.x + other.width || other.x >= onScreen.x + onScreen.width ||
                        onScreen.y >= other.y + other.height || other.y >= onScreen.y + onScreen.height;
                    EXPECT_TRUE(apart) << what << " overlaps another control";
                }
                placed.push_back(onScreen);
            }
            // A screen without any control would pass the loop unmeasured, so that counts as a
            // failure, except for the currency screen, which may have none.
            EXPECT_FALSE(placed.empty() && std::string(name) != "CurrencyGUI") << where;
            // Closed and settled, so that the next screen is measured on its own.
            Services::CloseScreen(name);
            Settle();
        }
    }
}

}  // namespace
