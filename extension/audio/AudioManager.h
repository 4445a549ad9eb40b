#pragma once
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioRolloffMode.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "extension/Singleton.h"
#include "extension/audio/AudioItem.h"
#include "extension/audio/AudioMixerGroupType.h"
#include "extension/audio/SoundPlayer.h"

namespace engine {
class AudioClip;
class AudioMixer;
}  // namespace engine

namespace VornExtension::Audio {

// All of the game's sound: music on one looping player, effects on pooled players that return to the free
// list when their clip ends, and the player's volumes applied to the mixer. Lives in the first scene.
class AudioManager : public VornExtension::Singleton<AudioManager> {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "AudioManager"; }

    // The mixer with the groups "Master", "BgMusic", "Sfx" and their exposed volumes.
    std::shared_ptr<engine::AudioMixer> mainMixer;
    // Copied under the manager whenever no free player is left.
    engine::Ref<AudioItem> audioItemTemplate;
    float defaultBGMusicVolume = 1.f;  // 0..1, used until the player sets one
    float defaultSfxVolume = 1.f;      // 0..1, used until the player sets one
    // The click every button plays.
    std::shared_ptr<engine::AudioClip> buttonClickAudio;
    // Metres within which a positioned effect plays at full volume. Not 0: with the logarithmic rolloff
    // (volume = minDistance / distance) a zero would silence the effect everywhere but at its source.
    float spatialMinDistance = 1.f;

    void Start() override;

    // The manager, or nullptr with a warning the first time a caller finds none.
    static AudioManager* Reach(std::string_view caller);

    // Plays the clip once on the effects group; the player returns to the free list when it ends. Nothing
    // (nullptr) without a clip.
    AudioItem* PlaySFX(const std::shared_ptr<engine::AudioClip>& clip);
    // Every clip of the list at once.
    void PlaySFX(const std::vector<std::shared_ptr<engine::AudioClip>>& clips);
    // A one-shot effect at a world position, fully spatial, silent beyond maxDistance with the linear
    // rolloff; flat again when it returns to the free list.
    AudioItem* Play3DSFX(const std::shared_ptr<engine::AudioClip>& clip, const engine::Vector3& position,
                         float maxDistance, engine::AudioRolloffMode rolloffMode);
    // A one-shot effect that plays only when more than the clip's delay (0.1 s at first) has passed in real
    // time since it last played; `timeDelay` then becomes the delay the next call is measured against.
    void PlayDelaySFX(const std::shared_ptr<engine::AudioClip>& clip, float timeDelay);
    void PlayButtonClickSFX();

    // Sets the music, looping from the start; nothing when this clip is set already, unless `overrideClip`.
    void ChangeBGMusic(const std::shared_ptr<engine::AudioClip>& clip, bool overrideClip = false);
    // Volume 0 and paused; volume 1 and playing on; volume 1 from the beginning. Nothing without music.
    void PauseBGMusic();
    void UnPauseBGMusic();
    void ReplayBGMusic();

    // Starts a clip on a free player sent to the group of `mixerType`; nullptr without a clip.
    AudioItem* PlaySound(const std::shared_ptr<engine::AudioClip>& clip, AudioMixerGroupType mixerType,
                         bool isLoop);
    // The oldest free player, or a new copy of the template under the manager.
    AudioItem* GetAudioItem();
    // Back to the free list: fade stopped, volume 1, unpaused, flat, under the manager, inactive. An item
    // that is free already is left alone, so it is never handed out twice.
    void RecycleAudioItem(AudioItem& item);

    // The first mixer group named for the type; an empty group (straight out, logged once) when the mixer
    // has none.
    engine::AudioMixerGroup GetMixerGroup(AudioMixerGroupType type);
    // Sets a group's exposed volume from a linear volume 0..1 (converted to decibels).
    void SetMixerVolume(AudioMixerGroupType type, float value);
    void SetMixerVolume(std::string_view parameterName, float value);
    // Applies the player's setting for the group: its stored volume, or -120 dB while it is off.
    void ResetMixerVolumn(AudioMixerGroupType type);

    // The throttle of a clip, made on first use.
    SoundPlayer& GetSoundPlayer(const std::shared_ptr<engine::AudioClip>& clip);

    // The music player; nullptr before the first music.
    AudioItem* BgAudioItem() const { return bgAudioItem_.Get(); }
    // Players waiting in the free list.
    size_t FreeAudioItemCount() const { return unuseAudioItems_.size(); }

  private:
    AudioItem* MakeAudioItem();
    void ReportOnce(const std::string& key, const std::string& message);

    // The clip set as music; a weak handle, so a clip freed meanwhile never matches a new one.
    std::weak_ptr<const engine::AudioClip> playingBGMusic_;
    engine::Ref<AudioItem> bgAudioItem_;
    std::deque<engine::Ref<AudioItem>> unuseAudioItems_;
    // Keyed by the clip itself: its identity for as long as the manager lives.
    std::map<std::shared_ptr<const engine::AudioClip>, SoundPlayer> soundPlayers_;
    std::set<std::string> reported_;
    engine::Subscription audioStateChanged_;
    engine::Subscription audioVolumeChanged_;
};

}  // namespace VornExtension::Audio
