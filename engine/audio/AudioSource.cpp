/*
 * Plays one main clip and any number of overlapping one-shots from a game object. Play and
 * PlayOneShot create voices in playback_, Advance moves them on by the elapsed time and drops the
 * finished ones, and CollectVoices describes those not paused to the mixer with the gain from
 * CurrentGain. The source is registered with AudioSystem only while enabled, and disabling it
 * stops every voice. Voice ids tell the device whether to carry on from its own cursor or to start
 * at the given position.
 */
#include "engine/audio/AudioSource.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

namespace {

// Frame durations add up with rounding errors; a voice this close to its end has reached it.
constexpr double kEndTolerance = 1e-6;

// Moves a voice on; false once a voice that does not loop has reached its end.
bool AdvanceVoice(double& position, double length, double seconds, bool loop) {
    position += seconds;
    // With a length of 2 s, 1.9 plus a step of 0.25 gives 2.15: a looping voice wraps to 0.15, any
    // other is set to 2 and ends.
    if (position < length - kEndTolerance) return true;
    // A clip of no length ends even when looping, since fmod by zero gives NaN.
    if (!loop || length <= 0) {
        position = length;
        return false;
    }
    position = std::fmod(position, length);
    // A position just short of the end passes through fmod unchanged, so it is moved to the start
    // here.
    if (position > length - kEndTolerance) position = 0;
    return true;
}

}  // namespace

AudioSource::~AudioSource() {
    if (playback_.listed) AudioSystem::Remove(this);
}

void AudioSource::OnEnable() {
    if (!playback_.listed) {
        AudioSystem::Add(this);
        playback_.listed = true;
    }
    // Runs at each enable, not only the first.
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (playback_.listed) {
        AudioSystem::Remove(this);
        playback_.listed = false;
    }
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning(fmt::format("{}: AudioSource.Play on a disabled source does nothing; enable it first",
                                 gameObject().Path()));
        return;
    }
    if (!clip) return;
    // Replaces the main voice, so playing again restarts it while the one-shots go on. The new id
    // keeps the device from reusing the cursor of the old voice.
    playback_.main = Voice{clip, 0, 1.f, false, AudioSystem::NewVoiceId()};
    playback_.mainActive = true;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!IsActiveAndEnabled()) {
        Log::Warning(
            fmt::format("{}: AudioSource.PlayOneShot on a disabled source does nothing; enable it first",
                        gameObject().Path()));
        return;
    }
    if (!oneShot) return;
    // A negative or NaN scale becomes 0; there is no upper limit.
    playback_.oneShots.push_back(
        Voice{oneShot, 0, volumeScale > 0.f ? volumeScale : 0.f, false, AudioSystem::NewVoiceId()});
}

void AudioSource::Stop() {
    playback_.main = Voice{};
    playback_.mainActive = false;
    playback_.oneShots.clear();
}

void AudioSource::Pause() {
    // Paused voices keep their position but are neither advanced nor collected. The mark does not
    // outlast a later Play, which makes a new voice.
    playback_.main.paused = true;
    for (Voice& voice : playback_.oneShots)
        voice.paused = true;
}

void AudioSource::UnPause() {
    playback_.main.paused = false;
    for (Voice& voice : playback_.oneShots)
        voice.paused = false;
}

bool AudioSource::IsPlaying() const {
    if (playback_.mainActive && !playback_.main.paused) return true;
    return std::any_of(playback_.oneShots.begin(), playback_.oneShots.end(),
                       [](const Voice& voice) { return !voice.paused; });
}

float AudioSource::GetTime() const {
    // After a clip has run out this stays at its length, where AdvanceVoice left it.
    return static_cast<float>(playback_.main.position);
}

void AudioSource::SetTime(float seconds) {
    if (!playback_.mainActive) return;
    const double length = playback_.main.clip->Length();
    playback_.main.position = std::clamp(static_cast<double>(seconds), 0.0, length);
    // Under the old id the device would keep its own cursor and ignore the jump.
    playback_.main.id = AudioSystem::NewVoiceId();
}

float AudioSource::Speed() const {
    // At speed 0 a voice stands still and still counts as playing.
    return pitch > 0.f ? pitch : 0.f;  // NaN too
}

StereoGain AudioSource::CurrentGain() const {
    // Muting affects the gain only; voices keep advancing.
    if (mute) return {};
    float gain = std::clamp(volume, 0.f, 1.f) * outputAudioMixerGroup.Gain();
    const float blend = std::clamp(spatialBlend, 0.f, 1.f);
    float pan = 0.f;
    if (blend > 0.f) {
        const Transform* listener = AudioSystem::ListenerTransform();
        const Vector3 offset = transform().Position() - (listener ? listener->Position() : Vectors::Zero);
        const float distance = glm::length(offset);
        const float attenuation = RolloffAttenuation(rolloffMode, distance, minDistance, maxDistance);
        // A blend of 0.5 with an attenuation of 0.2 gives 0.5 + 0.1 = 0.6 of the volume.
        gain *= (1.f - blend) + blend * attenuation;
        // At the listener's own position there is no direction to divide out, so the sound stays
        // centred.
        if (distance > 1e-4f) {
            const Vector3 right = listener ? listener->Right() : Vectors::Right;
            pan = blend * glm::dot(offset / distance, right);
        }
    }
    // A bad authored value (NaN distances, a broken transform) must not reach the speakers as noise.
    if (!std::isfinite(gain) || !std::isfinite(pan)) return {};
    // Panning only lowers the far side: a pan of 0.5 to the right gives 0.5 left and 1 right.
    return {gain * std::min(1.f, 1.f - pan), gain * std::min(1.f, 1.f + pan)};
}

void AudioSource::Advance(double seconds) {
    const double step = seconds * Speed();
    Voice& main = playback_.main;
    if (playback_.mainActive && !main.paused)
        playback_.mainActive = AdvanceVoice(main.position, main.clip->Length(), step, loop);
    // The predicate also moves the voice on, which works because erase_if calls it once per voice.
    std::erase_if(playback_.oneShots, [step](Voice& voice) {
        return !voice.paused && !AdvanceVoice(voice.position, voice.clip->Length(), step, false);
    });
}

void AudioSource::CollectVoices(std::vector<MixVoice>& voices) const {
    if (!IsPlaying()) return;
    const StereoGain gain = CurrentGain();
    const auto add = [&](const Voice& voice, bool loops) {
        if (voice.paused) return;
        voices.push_back(MixVoice{voice.id,
                                  voice.clip,
                                  voice.position * AudioClip::kMixRate,
                                  Speed(),
                                  loops,
                                  false,
                                  {gain.left * voice.volumeScale, gain.right * voice.volumeScale}});
    };
    if (playback_.mainActive) add(playback_.main, loop);
    for (const Voice& voice : playback_.oneShots)
        add(voice, false);
}

void AudioSource::RegisterType() {
    TypeRegistry::Component<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
        .Field("loop", &AudioSource::loop)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("rolloffMode", &AudioSource::rolloffMode);
}

}  // namespace engine
