#pragma once

namespace VornExtension::Audio {

// The three groups of the game's mixer. Any other value stands for the effects.
enum class AudioMixerGroupType : int {
    Master = 0,
    BgMusic = 1,
    SFX = 2,
};

void RegisterAudioMixerGroupType();

}  // namespace VornExtension::Audio
