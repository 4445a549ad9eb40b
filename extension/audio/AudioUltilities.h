#pragma once
#include <string_view>

#include "extension/audio/AudioMixerGroupType.h"

namespace VornExtension::Audio {

// The names that tie a group type to the mixer asset and to the saved settings.
class AudioUltilities {
  public:
    // The type itself for Master, BgMusic and SFX; SFX for any other value.
    static AudioMixerGroupType Normalize(AudioMixerGroupType type);
    // "Master", "BgMusic", "Sfx": the mixer group.
    static std::string_view GetMixerGroupName(AudioMixerGroupType type);
    // "MasterVolume", "BgMusicVolume", "SfxVolume": the mixer's exposed volume of the group.
    static std::string_view GetVolumnParamName(AudioMixerGroupType type);
    // "Master", "BgMusic", "SFX": the suffix of the saved settings' keys.
    static std::string_view GetTypeName(AudioMixerGroupType type);
    // 20 log10(value + 0.000001) dB: 1 is 0 dB and 0 is -120 dB. Negative and NaN volumes count as 0.
    static float GetDbValue(float value);
};

}  // namespace VornExtension::Audio
