/*
 * Connects the on/off switch to the audio settings of one mixer group: StartState reads whether
 * the group is on, and OnToggle writes the new value back.
 */
#include "game/gui/AudioToggle.h"

#include "engine/resources/TypeRegistry.h"
#include "extension/audio/VornAudioSettings.h"

using VornExtension::Audio::VornAudioSettings;

bool AudioToggle::StartState() const {
    return VornAudioSettings::IsOn(mixerType);
}

void AudioToggle::OnToggle(bool value) {
    VornAudioSettings::SetOn(mixerType, value);
}

void AudioToggle::RegisterType() {
    engine::TypeRegistry::Component<AudioToggle>("AudioToggle")
        .Base<SettingToggle>()
        .Field("mixerType", &AudioToggle::mixerType);
}
