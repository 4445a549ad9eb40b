/*
 * Checks that the settings controls and the stored audio and vibration settings stay in step in
 * both directions. A control reads the store when it is shown and writes to it when the player
 * acts, so the tests change one side and read the other. Hiding and showing the parent object is
 * how they make a control read again. The last test leaves the controls out and follows the
 * vibration setting to the haptics that are played.
 */
#include <gtest/gtest.h>

#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "extension/PlayerDatas.h"
#include "extension/Vibrator.h"
#include "extension/audio/VornAudioSettings.h"
#include "extension/gui/ToggleButton.h"
#include "game/GameTypes.h"
#include "game/flow/Services.h"
#include "game/gui/AudioSettingSlider.h"
#include "game/gui/AudioToggle.h"
#include "game/gui/VibrateToggler.h"
#include "sdk/haptics/Haptics.h"
#include "tests/support/GuiTestWorld.h"
#include "tests/support/ServiceRecorder.h"

namespace {

using VornExtension::Audio::AudioMixerGroupType;
using VornExtension::Audio::VornAudioSettings;
using VornExtension::GUI::ToggleButton;

class SettingControlsTest : public GuiTestWorld {
  protected:
    SettingControlsTest() : GuiTestWorld(&RegisterGameTypes) {}

    // A switch as the settings screen holds it: the toggle button and the control on one object.
    template <class Control>
    Control* Switch(engine::GameObject& screen, const char* name) {
        engine::GameObject* object = Child(screen, name);
        object->AddComponent<engine::Button>();
        // The toggle button goes on before the control, which has to find it on its own object.
        object->AddComponent<ToggleButton>();
        return object->AddComponent<Control>();
    }
};

TEST_F(SettingControlsTest, SwitchesShowTheStoredStateWhenShownAndStoreWhatThePlayerFlips) {
    engine::GameObject* screen = Object("Settings");
    auto* music = Switch<AudioToggle>(*screen, "Music");
    // The group is chosen before the first tick, so the switch knows which setting it stands for
    // when it first runs.
    music->mixerType = AudioMixerGroupType::BgMusic;
    auto* vibration = Switch<VibrateToggler>(*screen, "Vibration");
    engine.Tick();
    // Fatal when either is missing, because the lines below dereference both.
    ASSERT_TRUE(music->toggle && vibration->toggle) << "each finds the button on its object";
    EXPECT_TRUE(music->toggle->isActive && vibration->toggle->isActive) << "both on by default";

    music->toggle->OnClick();
    vibration->toggle->OnClick();
    EXPECT_FALSE(VornAudioSettings::IsOn(AudioMixerGroupType::BgMusic));
    EXPECT_FALSE(VornExtension::PlayerDatas::CanVibrate());

    // Stored elsewhere while the screen is closed, and shown when it opens again.
    screen->SetActive(false);
    // The click left music off, and this turns it on behind the hidden switch. The switch can show
    // on afterwards only by reading the store again, while vibration, untouched, must still show
    // off.
    VornAudioSettings::SetOn(AudioMixerGroupType::BgMusic, true);
    screen->SetActive(true);
    EXPECT_TRUE(music->toggle->isActive);
    EXPECT_FALSE(vibration->toggle->isActive);
}

TEST_F(SettingControlsTest, TheKitSwitchesShowTheirStateInTheirIconAndLabel) {
    engine::Resources::SetRoot(ROOMRUN_CONTENT_DIR);
    // Stored before the prefab is instantiated, so the switch has to pick up "OFF" from the store
    // and not from a click.
    VornExtension::PlayerDatas::SetCanVibrate(false);
    engine::GameObject* music = engine::Instantiate(*engine::Resources::LoadPrefab("GUI/Kit/AudioSwitch"));
    engine::GameObject* vibration =
        engine::Instantiate(*engine::Resources::LoadPrefab("GUI/Kit/VibrateSwitch"));
    engine.Tick();
    // Finds a Text by its path below the control. The path must exist and lead to a Text, as
    // neither step is checked.
    const auto label = [](engine::GameObject* control, const char* path) {
        return control->transform().Find(path)->gameObject().GetComponent<engine::Text>()->text;
    };
    EXPECT_EQ(label(music, "State"), "ON");
    EXPECT_EQ(label(vibration, "State"), "OFF") << "the stored setting, shown when it appears";

    music->GetComponent<ToggleButton>()->OnClick();
    EXPECT_FALSE(VornAudioSettings::IsOn(AudioMixerGroupType::BgMusic)) << "the music switch by default";
    EXPECT_EQ(label(music, "State"), "OFF");
    // The icon is a Text as well, so its state is read as a string like the label's.
    EXPECT_EQ(label(music, "Knob/Icon"), "mute");
    vibration->GetComponent<ToggleButton>()->OnClick();
    EXPECT_TRUE(VornExtension::PlayerDatas::CanVibrate());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SettingControlsTest, TheVolumeSliderShowsZeroWhileItsGroupIsOffAndKeepsTheVolumeForLater) {
    VornAudioSettings::SetVolumn(AudioMixerGroupType::BgMusic, 0.8f);
    VornAudioSettings::SetOn(AudioMixerGroupType::BgMusic, false);
    engine::GameObject* screen = Object("Settings");
    engine::GameObject* track = Child(*screen, "MusicSlider");
    auto* slider = track->AddComponent<engine::Slider>();
    // The screen is inactive while the control is added, so the slider reference can be set before
    // the control is first shown.
    screen->SetActive(false);
    auto* control = screen->AddComponent<AudioSettingSlider>();
    control->slider = engine::Ref<engine::Slider>(slider);
    screen->SetActive(true);
    engine.Tick();
    EXPECT_FLOAT_EQ(slider->Value(), 0.f) << "music is off";
    // The volume is read with the group on again. If showing 0 had written back to the store, this
    // would find 0 instead of 0.8.
    VornAudioSettings::SetOn(AudioMixerGroupType::BgMusic, true);
    EXPECT_FLOAT_EQ(VornAudioSettings::GetVolumn(AudioMixerGroupType::BgMusic), 0.8f)
        << "showing the slider stored nothing";

    VornAudioSettings::SetOn(AudioMixerGroupType::BgMusic, false);
    // Moves the slider while the group is off. The value must be stored at once, as nothing
    // touches the slider again before the volume is read.
    slider->SetValue(0.3f);
    VornAudioSettings::SetOn(AudioMixerGroupType::BgMusic, true);
    EXPECT_FLOAT_EQ(VornAudioSettings::GetVolumn(AudioMixerGroupType::BgMusic), 0.3f)
        << "a volume moved while off applies once the music is on again";
}

TEST_F(SettingControlsTest, PulsesFollowTheVibrationSettingUnlessAskedForDirectly) {
    ServiceRecorder services;
    sdk::Haptics::Configure(false);
    Services::SoftVibrate();
    VornExtension::Vibrator::MediumVibrate();
    // Up to here vibration is on by default and both pulses play. From here the same two calls are
    // silent, and only the direct Vibrate call gets through, so 3 of the 5 calls are played.
    VornExtension::PlayerDatas::SetCanVibrate(false);
    Services::SoftVibrate();
    VornExtension::Vibrator::MediumVibrate();
    VornExtension::Vibrator::Vibrate(sdk::HapticType::HeavyImpact, nullptr);
    EXPECT_EQ(sdk::Haptics::Played(),
              (std::vector<sdk::HapticType>{sdk::HapticType::SoftImpact, sdk::HapticType::MediumImpact,
                                            sdk::HapticType::HeavyImpact}));
    // SoftVibrate was called twice, but the call made with vibration off does not reach the
    // recorder. The Vibrator calls are not counted here.
    EXPECT_EQ(services.Vibrations(), 1);
    EXPECT_FALSE(log.HasLine("Vibrator not available"));
}

}  // namespace
