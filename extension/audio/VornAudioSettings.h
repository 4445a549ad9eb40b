#pragma once
#include <string>

#include "engine/core/Event.h"
#include "extension/audio/AudioMixerGroupType.h"

namespace VornExtension::Audio {

// The player's sound settings, one volume and one on/off switch per mixer group, kept in the preferences
// store under "audio_volumn_" + type name (float, 0..1) and "is_audio_on_" + type name (int, 1 = on).
// Defaults live in memory only: the audio manager sets them from its authored values when it starts.
class VornAudioSettings {
  public:
    // Raised after a switch or a volume was stored; the audio manager applies it to the mixer.
    static engine::StaticEvent<AudioMixerGroupType> OnChangeAudioState;
    static engine::StaticEvent<AudioMixerGroupType> OnChangeAudioVolumn;

    // The stored switch is exactly 1 (on when nothing is stored).
    static bool IsOn(AudioMixerGroupType type);
    static void SetOn(AudioMixerGroupType type, bool value);
    static void Toggle(AudioMixerGroupType type);

    // 0 while the group is off; otherwise the stored volume, or the default when none is stored.
    static float GetVolumn(AudioMixerGroupType type);
    // Stores the volume, clamped to 0..1. NaN is refused with an error and nothing is stored.
    static void SetVolumn(AudioMixerGroupType type, float value);

    // The in-memory default volume of a group (1 until set); never stored.
    static void SetDefault(AudioMixerGroupType type, float value);
    static float GetDefault(AudioMixerGroupType type);

    static std::string VolumnKey(AudioMixerGroupType type);
    static std::string StateKey(AudioMixerGroupType type);
};

}  // namespace VornExtension::Audio
