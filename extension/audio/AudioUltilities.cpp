/*
 * Maps a group type to its mixer names and settings suffix, and a linear volume to decibels. The
 * three name lookups go through Normalize first, so a value outside the enum gets the effects
 * names everywhere.
 */
#include "extension/audio/AudioUltilities.h"

#include <cmath>

namespace VornExtension::Audio {

AudioMixerGroupType AudioUltilities::Normalize(AudioMixerGroupType type) {
    switch (type) {
        case AudioMixerGroupType::Master:
        case AudioMixerGroupType::BgMusic:
            return type;
        default:
            return AudioMixerGroupType::SFX;
    }
}

std::string_view AudioUltilities::GetMixerGroupName(AudioMixerGroupType type) {
    switch (Normalize(type)) {
        case AudioMixerGroupType::Master:
            return "Master";
        case AudioMixerGroupType::BgMusic:
            return "BgMusic";
        default:
            // Spelled "Sfx" for the mixer but "SFX" in GetTypeName; the two strings are not
            // interchangeable.
            return "Sfx";
    }
}

std::string_view AudioUltilities::GetVolumnParamName(AudioMixerGroupType type) {
    switch (Normalize(type)) {
        case AudioMixerGroupType::Master:
            return "MasterVolume";
        case AudioMixerGroupType::BgMusic:
            return "BgMusicVolume";
        default:
            return "SfxVolume";
    }
}

std::string_view AudioUltilities::GetTypeName(AudioMixerGroupType type) {
    switch (Normalize(type)) {
        case AudioMixerGroupType::Master:
            return "Master";
        case AudioMixerGroupType::BgMusic:
            return "BgMusic";
        default:
            return "SFX";
    }
}

// NaN fails the comparison with 0 and so becomes 0 as well. There is no upper limit: 0.5 gives
// about -6 dB, while 2 gives about +6 dB.
float AudioUltilities::GetDbValue(float value) {
    // The small offset keeps silence finite: a switched-off group sits at -120 dB, below the mixer's floor.
    const float volume = value > 0.f ? value : 0.f;
    return 20.f * std::log10(volume + 0.000001f);
}

}  // namespace VornExtension::Audio
