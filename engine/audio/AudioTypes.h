#pragma once

namespace engine {

// Registers the audio types content names, and the ".wav" loader that reads clips:
// - "AudioClip": a WAV file under the content root, referred to by its path without extension
//   ("Audio/Jump" for content/Audio/Jump.wav).
// - "AudioMixer": a JSON data asset (see AudioMixer), e.g. "Audio/Mixer".
// - "AudioMixerGroup": how a source names its output, {"mixer": "Audio/Mixer", "name": "Sfx"}.
// - "AudioSource" with clip, outputAudioMixerGroup, loop, volume, pitch, mute, playOnAwake,
//   spatialBlend, minDistance, maxDistance, rolloffMode ("Logarithmic" or "Linear"); "AudioListener".
// Call after RegisterEngineTypes, once per engine.
void RegisterAudioTypes();

}  // namespace engine
