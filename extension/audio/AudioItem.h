#pragma once
#include <functional>
#include <memory>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioRolloffMode.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace VornExtension::Audio {

// One sound player of the audio manager: a scene object with an audio source that plays a clip once or
// looping, fades its volume on real time, and goes back to the manager's free list when it is recycled.
class AudioItem : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "AudioItem"; }

    // Runs once when a clip started by PlaySoundOnce has played through (or was stopped), then is cleared.
    std::function<void()> finished;

    // The source exists and is playing (false while paused).
    bool IsPlaying() const;
    // The audio source on this object, looked up on first use (added, with an error, when there is none).
    engine::AudioSource& Source();

    // Activates the object and plays the clip once from the start at volume 1; nothing without a clip.
    void PlaySoundOnce(const std::shared_ptr<engine::AudioClip>& clip);
    // Activates the object and plays the clip looping from the start at volume 1; nothing without a clip.
    void PlaySoundLoop(const std::shared_ptr<engine::AudioClip>& clip);
    // Restarts the source's clip from the beginning.
    void Play();
    // Stops the fade and the sound; a one-shot counts as finished then.
    void StopSound();
    // Stop any fade; volume 0 and paused, or volume 1 and playing on.
    void PauseImmedietely();
    void UnpauseImmedietely();
    // Fades to 0 and then pauses.
    void PauseSmoothy(float speed);
    // Plays on at once and fades up to 1, so the fade-in is heard.
    void UnpauseSmoothy(float speed);
    // Replaces any running fade: every frame the volume moves the fraction clamp(speed × real frame
    // seconds, 0, 1) of the way to `value`; within 0.01 it is set to `value` and `finish` runs. On an
    // inactive object the volume is set at once.
    void SmoothVolumn(float value, float speed, std::function<void()> finish = {});
    void StopIESmooth();
    AudioItem& OnCompleted(std::function<void()> callback);
    // Back to the audio manager's free list.
    void Recyle();

    void SetMixer(const engine::AudioMixerGroup& group);
    // Fully placed in the world, fading with distance by `rolloffMode` between the two distances (metres).
    void Set3DSound(engine::AudioRolloffMode rolloffMode, float minDistance, float maxDistance);
    // Flat again (spatial blend 0).
    void SetNormalSound();

    // Paused by PauseImmedietely or PauseSmoothy.
    bool IsPaused() const { return paused_; }
    // Waiting in the audio manager's free list.
    bool IsFree() const { return free_; }

  private:
    friend class AudioManager;

    engine::Routine PlayOnce(std::shared_ptr<engine::AudioClip> clip);
    engine::Routine Smooth(float value, float speed, std::function<void()> finish);
    void Pause(bool paused);

    engine::Ref<engine::AudioSource> source_;
    engine::RoutineHandle ieSmooth_;
    engine::RoutineHandle playOnce_;
    bool paused_ = false;
    bool free_ = false;
};

}  // namespace VornExtension::Audio
