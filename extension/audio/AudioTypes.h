#pragma once

namespace VornExtension::Audio {

// Registers the audio manager's authored types: the enum "AudioMixerGroupType" (Master, BgMusic, SFX), the
// component "AudioItem" (no fields; its object also needs an AudioSource) and the component "AudioManager"
// with mainMixer, audioItemTemplate, defaultBGMusicVolume, defaultSfxVolume, buttonClickAudio and
// spatialMinDistance. Call once per engine, after the engine's audio types.
void RegisterAudioManagerTypes();

}  // namespace VornExtension::Audio
