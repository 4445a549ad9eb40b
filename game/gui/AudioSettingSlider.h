#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "extension/audio/AudioMixerGroupType.h"

namespace engine {
class Slider;
}

// The volume slider (0..1) of one mixer group: shows the stored volume (0 while the group is off) each
// time it becomes visible, and stores every value the player drags it to.
class AudioSettingSlider : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "AudioSettingSlider"; }

    VornExtension::Audio::AudioMixerGroupType mixerType = VornExtension::Audio::AudioMixerGroupType::BgMusic;
    engine::Ref<engine::Slider> slider;

    void Awake() override;
    void OnEnable() override;

  private:
    engine::Subscription valueChanged;
};
