/*
 * Drives one audio source with two separate routines, one waiting for a one-shot's end and one
 * moving the volume. Starting a sound by PlaySoundOnce or PlaySoundLoop ends the running fade and
 * any earlier one-shot wait, so neither acts on the new clip. The paused_ flag tells a deliberate
 * pause from a stop, which the one-shot wait needs to know when it is over.
 */
#include "extension/audio/AudioItem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/audio/AudioManager.h"

namespace VornExtension::Audio {

namespace {
// A one-shot this close to its end has played through; a fade this close to its target is done.
constexpr float kEndTolerance = 0.01f;
constexpr float kVolumeTolerance = 0.01f;
}  // namespace

// Being const, it looks the source up without keeping it, and adds none when there is none.
bool AudioItem::IsPlaying() const {
    const engine::AudioSource* source =
        source_ ? source_.Get() : gameObject().GetComponent<engine::AudioSource>();
    return source && source->IsPlaying();
}

engine::AudioSource& AudioItem::Source() {
    if (!source_) source_ = gameObject().GetComponent<engine::AudioSource>();
    if (!source_) {
        engine::Log::Error(
            fmt::format("{}: an AudioItem needs an AudioSource on its object; one is added. Add "
                        "{{\"type\": \"AudioSource\", \"playOnAwake\": false}} to the template",
                        gameObject().Path()));
        auto* added = gameObject().AddComponent<engine::AudioSource>();
        added->playOnAwake = false;
        source_ = added;
    }
    return *source_;
}

void AudioItem::PlaySoundOnce(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    // A recycled player is still inactive here and is switched on before its routine starts.
    gameObject().SetActive(true);
    StopIESmooth();
    StopRoutine(playOnce_);
    playOnce_ = StartRoutine(PlayOnce(clip));
}

engine::Routine AudioItem::PlayOnce(std::shared_ptr<engine::AudioClip> clip) {
    engine::AudioSource& source = Source();
    source.volume = 1.f;
    source.loop = false;
    source.clip = clip;
    paused_ = false;
    source.Play();
    // A 2 s clip counts as played through at 1.99 s.
    const float end = clip->Length() - kEndTolerance;
    // A source that stopped without being paused (StopSound, a stop from elsewhere) will never reach the
    // end; it counts as done so its player goes back to the pool.
    co_await engine::WaitUntil{[this, end] {
        const engine::AudioSource* playing = source_.Get();
        return !playing || playing->GetTime() >= end || (!playing->IsPlaying() && !paused_);
    }};
    // Moved out and cleared before the call, because the callback may recycle this player, which
    // clears finished, or set a new one for the next sound.
    std::function<void()> done = std::move(finished);
    finished = nullptr;
    if (done) done();
}

void AudioItem::PlaySoundLoop(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    gameObject().SetActive(true);
    StopIESmooth();
    // Left running, an earlier one-shot's wait could take the loop for its own clip and run
    // finished.
    StopRoutine(playOnce_);
    engine::AudioSource& source = Source();
    source.clip = clip;
    source.loop = true;
    source.volume = 1.f;
    paused_ = false;
    source.Play();
}

void AudioItem::Play() {
    paused_ = false;
    Source().Play();
}

void AudioItem::StopSound() {
    StopIESmooth();
    // With paused_ still set, a one-shot stopped during a pause would go on waiting.
    paused_ = false;
    Source().Stop();
}

void AudioItem::Pause(bool paused) {
    paused_ = paused;
    if (paused) {
        Source().Pause();
    } else {
        Source().UnPause();
    }
}

void AudioItem::PauseImmedietely() {
    StopIESmooth();
    Source().volume = 0.f;
    Pause(true);
}

void AudioItem::UnpauseImmedietely() {
    StopIESmooth();
    Source().volume = 1.f;
    Pause(false);
}

void AudioItem::PauseSmoothy(float speed) {
    // The pause is the fade's finish, so a new fade or StopIESmooth before the end drops it and
    // the sound plays on.
    SmoothVolumn(0.f, speed, [this] { Pause(true); });
}

void AudioItem::UnpauseSmoothy(float speed) {
    Pause(false);
    SmoothVolumn(1.f, speed);
}

void AudioItem::SmoothVolumn(float value, float speed, std::function<void()> finish) {
    StopIESmooth();
    if (!IsActiveAndEnabled()) {
        Source().volume = value;
        // Run here too, so PauseSmoothy still pauses on an inactive object.
        if (finish) finish();
        return;
    }
    ieSmooth_ = StartRoutine(Smooth(value, speed, std::move(finish)));
}

engine::Routine AudioItem::Smooth(float value, float speed, std::function<void()> finish) {
    while (std::abs(Source().volume - value) > kVolumeTolerance) {
        // With speed 5 and a 0.02 s frame the step is 0.1: a fade from 1 to 0 goes 0.9, 0.81,
        // 0.729 and slows near the target. The speed has to be above 0 for it to arrive.
        const float step = std::clamp(speed * engine::Time::UnscaledDeltaTime(), 0.f, 1.f);
        Source().volume += (value - Source().volume) * step;
        co_await engine::NextFrame{};
    }
    Source().volume = value;
    if (finish) finish();
}

// A stopped fade leaves the volume where it got to, and its finish does not run.
void AudioItem::StopIESmooth() {
    StopRoutine(ieSmooth_);
    ieSmooth_ = {};
}

AudioItem& AudioItem::OnCompleted(std::function<void()> callback) {
    // Replaces the callback already there, even the one PlaySFX sets to recycle the player, so a
    // replacement has to recycle it itself.
    finished = std::move(callback);
    return *this;
}

void AudioItem::Recyle() {
    if (AudioManager* manager = AudioManager::Reach("AudioItem.Recyle")) {
        manager->RecycleAudioItem(*this);
    } else {
        // Without a manager there is no free list to return to; the player is just switched off.
        gameObject().SetActive(false);
    }
}

void AudioItem::SetMixer(const engine::AudioMixerGroup& group) {
    Source().outputAudioMixerGroup = group;
}

void AudioItem::Set3DSound(engine::AudioRolloffMode rolloffMode, float minDistance, float maxDistance) {
    engine::AudioSource& source = Source();
    source.spatialBlend = 1.f;
    source.rolloffMode = rolloffMode;
    source.minDistance = minDistance;
    source.maxDistance = maxDistance;
}

void AudioItem::SetNormalSound() {
    Source().spatialBlend = 0.f;
}

void AudioItem::RegisterType() {
    engine::TypeRegistry::Component<AudioItem>("AudioItem");
}

}  // namespace VornExtension::Audio
