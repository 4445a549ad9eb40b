#pragma once

namespace engine {

// How a spatial sound fades with its distance from the listener.
enum class AudioRolloffMode {
    // Full volume up to minDistance, then minDistance / distance; from maxDistance on it fades no further.
    Logarithmic,
    // Full volume up to minDistance, falling in a straight line to silence at maxDistance.
    Linear,
};

void RegisterAudioRolloffMode();

// The attenuation (0..1) of a sound `distance` metres from the listener.
float RolloffAttenuation(AudioRolloffMode mode, float distance, float minDistance, float maxDistance);

}  // namespace engine
