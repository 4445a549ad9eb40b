#pragma once

#include "extension/audio/AudioMixerGroupType.h"
#include "game/gui/SettingToggle.h"

// The on/off switch of one mixer group (music, sound effects): the mixer follows at once.
class AudioToggle : public SettingToggle {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "AudioToggle"; }

    VornExtension::Audio::AudioMixerGroupType mixerType = VornExtension::Audio::AudioMixerGroupType::BgMusic;

    bool StartState() const override;
    void OnToggle(bool value) override;
};
