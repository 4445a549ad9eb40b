#include "game/gui/AudioSettingSlider.h"

#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Slider.h"
#include "extension/audio/VornAudioSettings.h"

using VornExtension::Audio::VornAudioSettings;

void AudioSettingSlider::Awake() {
    if (!slider) return;
    valueChanged =
        slider->onValueChanged.Add([this](float value) { VornAudioSettings::SetVolumn(mixerType, value); });
}

void AudioSettingSlider::OnEnable() {
    // Shown without telling: a group that is off reads 0, and storing that would lose the volume the player
    // gets back when switching it on again.
    if (slider) slider->SetValueWithoutNotify(VornAudioSettings::GetVolumn(mixerType));
}

void AudioSettingSlider::RegisterType() {
    engine::TypeRegistry::Component<AudioSettingSlider>("AudioSettingSlider")
        .Field("mixerType", &AudioSettingSlider::mixerType)
        .Field("slider", &AudioSettingSlider::slider);
}
