/*
 * Hands out sound players, routes them to mixer groups and copies the stored volumes into the
 * mixer. A play request takes a player from the free list, or makes one when none is usable, sets
 * its group and starts it; recycling resets the player and puts it back. Music holds on to one
 * player across clip changes. A missing mixer, group or template is reported once and playback
 * carries on without it.
 */
#include "extension/audio/AudioManager.h"

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/audio/AudioUltilities.h"
#include "extension/audio/VornAudioSettings.h"

namespace VornExtension::Audio {

namespace {
constexpr AudioMixerGroupType kAllTypes[] = {AudioMixerGroupType::Master, AudioMixerGroupType::BgMusic,
                                             AudioMixerGroupType::SFX};
// Shared by GetMixerGroup and SetMixerVolume, which report it under the same key, so it is logged
// once whichever comes first.
constexpr const char* kNoMixer =
    "AudioManager has no mainMixer; sounds play straight out and volumes are not applied: set \"mainMixer\": "
    "\"Audio/Mixer\"";
}  // namespace

void AudioManager::Start() {
    audioStateChanged_ = VornAudioSettings::OnChangeAudioState.Add(this, &AudioManager::ResetMixerVolumn);
    audioVolumeChanged_ = VornAudioSettings::OnChangeAudioVolumn.Add(this, &AudioManager::ResetMixerVolumn);
    VornAudioSettings::SetDefault(AudioMixerGroupType::BgMusic, defaultBGMusicVolume);
    VornAudioSettings::SetDefault(AudioMixerGroupType::SFX, defaultSfxVolume);
    // Comes after the defaults are set, so that the volumes read back can take them into account.
    for (AudioMixerGroupType type : kAllTypes)
        ResetMixerVolumn(type);
}

AudioManager* AudioManager::Reach(std::string_view caller) {
    if (AudioManager* manager = Ins()) return manager;
    static engine::Static<bool> warned(false);
    // While the flag is set, later callers get null without a message, so the warning names just
    // the first.
    if (!*warned) {
        warned = true;
        engine::Log::Warning(
            fmt::format("{}: there is no AudioManager in the scene, so sounds are skipped; add "
                        "the prefab Prefabs/Audio/AudioManager to the first scene",
                        caller));
    }
    return nullptr;
}

void AudioManager::ReportOnce(const std::string& key, const std::string& message) {
    // The second member is true when the key was new, so the key and not the text decides what
    // counts as a repeat.
    if (reported_.insert(key).second) engine::Log::Error(fmt::format("{}: {}", gameObject().Path(), message));
}

AudioItem* AudioManager::PlaySFX(const std::shared_ptr<engine::AudioClip>& clip) {
    AudioItem* item = PlaySound(clip, AudioMixerGroupType::SFX, false);
    // The player goes back to the free list by itself when the clip ends, so the returned pointer
    // is good for this one sound.
    if (item) item->finished = [item] { item->Recyle(); };
    return item;
}

void AudioManager::PlaySFX(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    for (const auto& clip : clips)
        PlaySFX(clip);
}

AudioItem* AudioManager::Play3DSFX(const std::shared_ptr<engine::AudioClip>& clip,
                                   const engine::Vector3& position, float maxDistance,
                                   engine::AudioRolloffMode rolloffMode) {
    AudioItem* item = PlaySFX(clip);
    if (!item) return nullptr;
    item->transform().SetPosition(position);
    // Recycling makes a player flat again, so these settings are made for each sound.
    item->Set3DSound(rolloffMode, spatialMinDistance, maxDistance);
    return item;
}

void AudioManager::PlayDelaySFX(const std::shared_ptr<engine::AudioClip>& clip, float timeDelay) {
    // Keeps a null clip from becoming a key in soundPlayers_.
    if (!clip) return;
    GetSoundPlayer(clip).PlaySound(clip).SetTimeDelay(timeDelay);
}

void AudioManager::PlayButtonClickSFX() {
    PlaySFX(buttonClickAudio);
}

void AudioManager::ChangeBGMusic(const std::shared_ptr<engine::AudioClip>& clip, bool overrideClip) {
    if (!clip) return;
    if (!overrideClip && playingBGMusic_.lock() == clip) return;
    // Held weakly, so remembering the music does not by itself keep its clip in memory.
    playingBGMusic_ = clip;
    if (AudioItem* music = bgAudioItem_.Get()) {
        // The player keeps the mixer group it was given with its first clip.
        music->PlaySoundLoop(clip);
    } else {
        bgAudioItem_ = PlaySound(clip, AudioMixerGroupType::BgMusic, true);
    }
}

void AudioManager::PauseBGMusic() {
    if (AudioItem* music = bgAudioItem_.Get()) music->PauseImmedietely();
}

void AudioManager::UnPauseBGMusic() {
    if (AudioItem* music = bgAudioItem_.Get()) music->UnpauseImmedietely();
}

void AudioManager::ReplayBGMusic() {
    if (AudioItem* music = bgAudioItem_.Get()) {
        // Play alone restarts the clip but leaves the volume, which PauseImmedietely set to 0.
        music->UnpauseImmedietely();
        music->Play();
    }
}

AudioItem* AudioManager::PlaySound(const std::shared_ptr<engine::AudioClip>& clip,
                                   AudioMixerGroupType mixerType, bool isLoop) {
    if (!clip) return nullptr;
    AudioItem* item = GetAudioItem();
    // Set on each request, since a reused player may have last played through another group.
    item->SetMixer(GetMixerGroup(mixerType));
    if (isLoop) {
        item->PlaySoundLoop(clip);
    } else {
        item->PlaySoundOnce(clip);
    }
    return item;
}

AudioItem* AudioManager::GetAudioItem() {
    while (!unuseAudioItems_.empty()) {
        // The player recycled longest ago goes first; entries that cannot be used are dropped on
        // the way.
        AudioItem* item = unuseAudioItems_.front().Get();
        unuseAudioItems_.pop_front();
        // Gone with the scene, or about to be at the end of this frame.
        if (item && !item->gameObject().IsDestroying()) {
            // Left true, it would make the next recycle return early and the player would not come
            // back to the list.
            item->free_ = false;
            return item;
        }
    }
    return MakeAudioItem();
}

AudioItem* AudioManager::MakeAudioItem() {
    if (const AudioItem* original = audioItemTemplate.Get()) {
        // A null copy falls through to the player built in code below.
        if (AudioItem* copy = engine::Instantiate(*original, &transform())) return copy;
        ReportOnce("template",
                   "the copy of audioItemTemplate has no AudioItem; sound players are made in "
                   "code instead: register the template's components");
    } else {
        ReportOnce("template",
                   "AudioManager has no audioItemTemplate; sound players are made in code instead: set "
                   "\"audioItemTemplate\": \"Prefabs/Audio/AudioItem\"");
    }
    engine::GameObject* object = engine::GameObject::Create("AudioItem", &transform());
    object->AddComponent<engine::AudioSource>()->playOnAwake = false;
    return object->AddComponent<AudioItem>();
}

void AudioManager::RecycleAudioItem(AudioItem& item) {
    // A second recycle would list the player twice and could give two sounds the same one.
    if (item.free_) return;
    // A recycled music player may be handed out as an effect; the next music gets a player of its own.
    if (&item == bgAudioItem_.Get()) {
        // The clip is forgotten as well, or ChangeBGMusic would take the same music for still
        // playing and return early.
        bgAudioItem_.Reset();
        playingBGMusic_.reset();
    }
    item.free_ = true;
    unuseAudioItems_.emplace_back(&item);
    item.StopIESmooth();
    // A callback left here could run at the end of the next sound played on this player.
    item.finished = nullptr;
    item.Source().volume = 1.f;
    item.Pause(false);
    item.SetNormalSound();
    // A caller may have attached the player to another object and it would share that object's
    // fate.
    item.transform().SetParent(&transform());
    item.gameObject().SetActive(false);
}

// Falls back to an empty group, so that a sound still plays when the mixer or the group is
// missing; of several matches the first is used.
engine::AudioMixerGroup AudioManager::GetMixerGroup(AudioMixerGroupType type) {
    const std::string_view name = AudioUltilities::GetMixerGroupName(type);
    if (!mainMixer) {
        ReportOnce("mixer", kNoMixer);
        return {};
    }
    const std::vector<engine::AudioMixerGroup> groups = mainMixer->FindMatchingGroups(name);
    if (groups.empty()) {
        ReportOnce("group:" + std::string(name),
                   fmt::format("the mixer '{}' has no group \"{}\"; its sounds play straight out: add the "
                               "group to the mixer",
                               mainMixer->Path(), name));
        return {};
    }
    return groups.front();
}

void AudioManager::SetMixerVolume(AudioMixerGroupType type, float value) {
    SetMixerVolume(AudioUltilities::GetVolumnParamName(type), value);
}

void AudioManager::SetMixerVolume(std::string_view parameterName, float value) {
    if (!mainMixer) {
        ReportOnce("mixer", kNoMixer);
        return;
    }
    // The mixer reports a parameter it does not expose, once per name.
    mainMixer->SetFloat(parameterName, AudioUltilities::GetDbValue(value));
}

// Both settings events land here, as does Start; the volume is read afresh from the settings each
// time.
void AudioManager::ResetMixerVolumn(AudioMixerGroupType type) {
    SetMixerVolume(type, VornAudioSettings::GetVolumn(type));
}

SoundPlayer& AudioManager::GetSoundPlayer(const std::shared_ptr<engine::AudioClip>& clip) {
    // The first request for a clip makes its player; later requests for that clip share it.
    return soundPlayers_[clip];
}

void AudioManager::RegisterType() {
    engine::TypeRegistry::Component<AudioManager>("AudioManager")
        .Field("mainMixer", &AudioManager::mainMixer)
        .Field("audioItemTemplate", &AudioManager::audioItemTemplate)
        .Field("defaultBGMusicVolume", &AudioManager::defaultBGMusicVolume)
        .Field("defaultSfxVolume", &AudioManager::defaultSfxVolume)
        .Field("buttonClickAudio", &AudioManager::buttonClickAudio)
        .Field("spatialMinDistance", &AudioManager::spatialMinDistance);
}

}  // namespace VornExtension::Audio
