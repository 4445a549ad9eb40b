#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioRolloffMode.h"
#include "engine/audio/MixVoice.h"
#include "engine/audio/StereoGain.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// Plays clips from a scene object: one clip at a time through Play (looping or not) and any number of
// overlapping one-shots. Playback runs on real (unscaled) time, so sounds go on while the game is paused;
// it stops when the component or its object is disabled. Volumes go through `outputAudioMixerGroup`; a
// spatial source (spatialBlend > 0) fades with its distance from the AudioListener and pans left/right.
class AudioSource : public Component {
  public:
    static void RegisterType();

    std::shared_ptr<AudioClip> clip;        // what Play plays
    AudioMixerGroup outputAudioMixerGroup;  // empty: straight out
    bool loop = false;
    float volume = 1.f;         // linear, 0..1
    float pitch = 1.f;          // playback speed: 2 plays twice as fast (and an octave up); 0 stands still
    bool mute = false;          // silent, but playback goes on
    bool playOnAwake = true;    // Play whenever the source is enabled
    float spatialBlend = 0.f;   // 0: flat (2D), 1: fully placed in the world (3D)
    float minDistance = 1.f;    // metres within which a spatial sound does not grow louder
    float maxDistance = 500.f;  // metres; see AudioRolloffMode
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

    AudioSource() = default;
    ~AudioSource() override;

    const char* TypeName() const override { return "AudioSource"; }

    // Starts `clip` from the beginning (restarting it when it plays already); nothing without a clip.
    // Refused, with a warning, while the source is disabled.
    void Play();
    // Plays `oneShot` once at volume × volumeScale, on top of whatever plays already; ignores loop.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.f);
    // Stops the clip and every one-shot; the position goes back to 0.
    void Stop();
    // Holds the clip and the one-shots where they are; UnPause goes on from there.
    void Pause();
    void UnPause();

    // The clip or a one-shot is playing (false while paused).
    bool IsPlaying() const;
    // Position in the clip started by Play, in seconds of the clip. It reads the clip's length once a
    // clip that does not loop has played through, and 0 after Stop.
    float GetTime() const;
    // Moves the playing (or paused) clip to `seconds`, clamped to its length.
    void SetTime(float seconds);

    // How loud the source is heard now, on each side: volume, mute, mixer group and, when spatial, the
    // distance and direction from the listener.
    StereoGain CurrentGain() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AudioSystem;

    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double position = 0;  // seconds of the clip
        float volumeScale = 1.f;
        bool paused = false;
        std::uint64_t id = 0;  // a new id tells the device to take the position as it is
    };
    // What plays now. A copy of the component starts silent, so this state is never copied.
    struct Playback {
        Voice main;
        bool mainActive = false;
        std::vector<Voice> oneShots;
        bool listed = false;  // in the audio system's list of enabled sources

        Playback() = default;
        Playback(const Playback&) {}
        Playback& operator=(const Playback&) { return *this; }
    };

    // Moves every unpaused voice on by `seconds` of real time; voices that end stop.
    void Advance(double seconds);
    // Appends the voices the device should play now.
    void CollectVoices(std::vector<MixVoice>& voices) const;
    float Speed() const;

    Playback playback_;
};

}  // namespace engine
