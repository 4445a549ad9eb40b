/*
 * Stores the player's volume and on/off switch for each mixer group and announces each change.
 * Setters write to the preferences first and then raise an event that carries only the group type,
 * so a listener reads the new value back through the getters. Reads fall back to in-memory
 * defaults, which share one lazily filled list. Volumes are checked for NaN and clamped both when
 * written and when read.
 */
#include "extension/audio/VornAudioSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/prefs/PlayerPrefs.h"
#include "extension/audio/AudioUltilities.h"

namespace VornExtension::Audio {

engine::StaticEvent<AudioMixerGroupType> VornAudioSettings::OnChangeAudioState;
engine::StaticEvent<AudioMixerGroupType> VornAudioSettings::OnChangeAudioVolumn;

namespace {

// Must cover each value Normalize can return (0 to 2), since those values index the defaults
// directly.
constexpr int kTypeCount = 3;

// One default per group type, filled with 1 the first time one is needed; emptied at engine shutdown.
std::vector<float>& DefaultVolums() {
    static engine::Static<std::vector<float>> defaults;
    // Checked on each access, so a list that was emptied is filled with 1 again before it is
    // indexed.
    if (defaults->empty()) defaults->assign(kTypeCount, 1.f);
    return *defaults;
}

// Normalizing first keeps the index in range: an enum value of 7 becomes SFX and gives 2.
std::size_t Index(AudioMixerGroupType type) {
    return static_cast<std::size_t>(AudioUltilities::Normalize(type));
}

}  // namespace

// The key is built from the normalized type name, so an unknown type shares the key
// "audio_volumn_SFX".
std::string VornAudioSettings::VolumnKey(AudioMixerGroupType type) {
    return "audio_volumn_" + std::string(AudioUltilities::GetTypeName(type));
}

std::string VornAudioSettings::StateKey(AudioMixerGroupType type) {
    return "is_audio_on_" + std::string(AudioUltilities::GetTypeName(type));
}

bool VornAudioSettings::IsOn(AudioMixerGroupType type) {
    return engine::PlayerPrefs::GetInt(StateKey(type), 1) == 1;
}

void VornAudioSettings::SetOn(AudioMixerGroupType type, bool value) {
    engine::PlayerPrefs::SetInt(StateKey(type), value ? 1 : 0);
    OnChangeAudioState.Invoke(type);
}

void VornAudioSettings::Toggle(AudioMixerGroupType type) {
    // A stored switch other than 1 counts as off, so toggling it stores 1.
    SetOn(type, !IsOn(type));
}

float VornAudioSettings::GetVolumn(AudioMixerGroupType type) {
    // The switch only hides the stored volume: a group set to 0.4 reads 0 while off and 0.4 again
    // once it is on.
    if (!IsOn(type)) return 0.f;
    const std::string key = VolumnKey(type);
    const float fallback = GetDefault(type);
    const float stored = engine::PlayerPrefs::GetFloat(key, fallback);
    // Tested before the clamp, because std::clamp passes NaN through: both of its comparisons are
    // false.
    if (std::isnan(stored)) {
        engine::Log::Error(
            fmt::format("Preferences: \"{}\" holds no volume (NaN); the default {} is used until "
                        "the player sets the volume again",
                        key, fallback));
        return fallback;
    }
    // The stored value is clamped here too, so a 3 in the preferences reads as 1.
    return std::clamp(stored, 0.f, 1.f);
}

void VornAudioSettings::SetVolumn(AudioMixerGroupType type, float value) {
    const std::string key = VolumnKey(type);
    if (std::isnan(value)) {
        engine::Log::Error(fmt::format(
            "VornAudioSettings.SetVolumn(\"{}\") was given NaN; the stored volume is kept; pass 0..1", key));
        return;
    }
    engine::PlayerPrefs::SetFloat(key, std::clamp(value, 0.f, 1.f));
    // Raised even while the group is off; GetVolumn then still answers 0.
    OnChangeAudioVolumn.Invoke(type);
}

void VornAudioSettings::SetDefault(AudioMixerGroupType type, float value) {
    if (std::isnan(value)) {
        engine::Log::Error(fmt::format("VornAudioSettings.SetDefault({}) was given NaN; the default stays {}",
                                       AudioUltilities::GetTypeName(type), GetDefault(type)));
        return;
    }
    // Raises no event, so listeners are not told of a new default.
    DefaultVolums()[Index(type)] = std::clamp(value, 0.f, 1.f);
}

float VornAudioSettings::GetDefault(AudioMixerGroupType type) {
    return DefaultVolums()[Index(type)];
}

}  // namespace VornExtension::Audio
