#pragma once
#include <limits>
#include <memory>

namespace engine {
class AudioClip;
}

namespace VornExtension::Audio {

// Keeps one clip from being restarted too often: a play goes through only once more than delayTime real
// seconds have passed since the last one that did. Runs on real time, so it works while the game is paused.
class SoundPlayer {
  public:
    // Real seconds of the last play that went through; never played, so the first play always goes through.
    float lastTimePlaySound = -std::numeric_limits<float>::infinity();
    // Minimum real seconds between two plays.
    float delayTime = 0.1f;

    // Sets the gap the next play is measured against. NaN is refused with an error.
    SoundPlayer& SetTimeDelay(float delay);
    // Plays the clip as a sound effect when the gap has passed, and records the time.
    SoundPlayer& PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace VornExtension::Audio
