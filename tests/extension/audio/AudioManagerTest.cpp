/*
 * Checks the audio manager from stored settings through the mixer to the players that sound.
 * Volumes and switches come from preferences or the settings class and are read back from the
 * mixer in decibels. Each effect takes a player from a free list, or a new one if the list is
 * empty, and gives it back when its clip ends, when it is stopped or when it is recycled. The
 * remaining tests take something away, such as a clip, a mixer group, the template or the manager
 * itself, and check that calls still go through with a limited number of messages. Most start a
 * prepared manager through the fixture; the last two do not.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "extension/audio/AudioExtension.h"
#include "extension/audio/VornAudioSettings.h"
#include "tests/extension/audio/AudioManagerWorld.h"

using engine::AudioRolloffMode;
using engine::PlayerPrefs;
using VornExtension::Audio::AudioItem;
using VornExtension::Audio::AudioManager;
using VornExtension::Audio::AudioMixerGroupType;
using VornExtension::Audio::VornAudioSettings;

namespace {

class AudioManagerTest : public AudioManagerWorld {
  protected:
    // Reads one exposed parameter and names it if the mixer lacks it. It uses EXPECT because
    // GoogleTest's ASSERT macros cannot be used in a function that returns a value.
    float Decibels(AudioManager& manager, const char* parameter) {
        float value = 1.f;
        EXPECT_TRUE(manager.mainMixer->GetFloat(parameter, value)) << parameter;
        return value;
    }
};

TEST_F(AudioManagerTest, StoredVolumesAndSwitchesReachTheMixerInDecibels) {
    // Stored before the manager starts, so that the value is there to be read at its start.
    PlayerPrefs::SetFloat("audio_volumn_SFX", 0.25f);
    AudioManager& manager = StartManager();
    // Master: nothing stored, 1. BgMusic: nothing stored, the prefab's default 0.7. SFX: the stored 0.25.
    EXPECT_NEAR(Decibels(manager, "MasterVolume"), 0.f, 1e-3f);
    // A linear volume v becomes 20 * log10(v) decibels: 1 gives 0, 0.7 about -3.1 and 0.25 about
    // -12.
    EXPECT_NEAR(Decibels(manager, "BgMusicVolume"), 20.f * std::log10(0.7f), 1e-3f);
    EXPECT_NEAR(Decibels(manager, "SfxVolume"), 20.f * std::log10(0.25f), 1e-3f);

    manager.ChangeBGMusic(Tone(2.0));
    const engine::AudioSource& music = manager.BgAudioItem()->Source();
    EXPECT_NEAR(music.CurrentGain().left, 0.7f, 1e-4f) << "the music plays through its group";

    VornAudioSettings::Toggle(AudioMixerGroupType::BgMusic);
    // A volume of 0 has no logarithm, so a switched-off group is put at -120 dB, and the source's
    // gain then reads exactly 0.
    EXPECT_NEAR(Decibels(manager, "BgMusicVolume"), -120.f, 1e-3f);
    EXPECT_EQ(music.CurrentGain().left, 0.f);
    VornAudioSettings::SetVolumn(AudioMixerGroupType::BgMusic, 0.5f);
    EXPECT_NEAR(Decibels(manager, "BgMusicVolume"), -120.f, 1e-3f) << "a volume set while off stays silent";
    VornAudioSettings::Toggle(AudioMixerGroupType::BgMusic);
    // The 0.5 set while the group was off was kept and takes effect now, at about -6 dB.
    EXPECT_NEAR(Decibels(manager, "BgMusicVolume"), 20.f * std::log10(0.5f), 1e-3f);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(AudioManagerTest, SettingsNoLongerReachADestroyedManager) {
    AudioManager& manager = StartManager();
    // The test shares ownership of the mixer, so it can still be read once the manager is gone.
    std::shared_ptr<engine::AudioMixer> mixer = manager.mainMixer;
    engine::GameObject::DestroyNow(&manager.gameObject());
    VornAudioSettings::SetVolumn(AudioMixerGroupType::SFX, 0.1f);
    float value = 1.f;
    ASSERT_TRUE(mixer->GetFloat("SfxVolume", value));
    // Still 0 dB. Had the new volume of 0.1 reached the mixer, this would read -20.
    EXPECT_NEAR(value, 0.f, 1e-3f);
    EXPECT_EQ(AudioManager::Ins(), nullptr);
}

TEST_F(AudioManagerTest, EffectPlayersGoBackToTheFreeListWhenTheirClipEndsAndAreReused) {
    AudioManager& manager = StartManager();
    const auto clip = Tone(0.1);
    // Three different lengths fix the order in which the players come free: the third at 0.05 s,
    // the first at 0.1 s and the second at 0.15 s.
    manager.PlaySFX({clip, Tone(0.15), Tone(0.05)});
    // The argument true takes in inactive objects too, which matters later because free players
    // are switched off.
    std::vector<AudioItem*> items = manager.gameObject().GetComponentsInChildren<AudioItem>(true);
    ASSERT_EQ(items.size(), 3u) << "three clips play together, each on its own player";
    for (AudioItem* item : items) {
        EXPECT_TRUE(item->IsPlaying());
        EXPECT_EQ(item->Source().outputAudioMixerGroup.name, "Sfx");
    }
    RunSeconds(0.2);
    EXPECT_EQ(manager.FreeAudioItemCount(), 3u);
    for (AudioItem* item : items) {
        EXPECT_TRUE(item->IsFree());
        EXPECT_FALSE(item->gameObject().ActiveSelf());
    }

    // The same clip twice in one frame: two players, the ones that were freed first (the shortest clip
    // ended first).
    AudioItem* first = manager.PlaySFX(clip);
    AudioItem* second = manager.PlaySFX(clip);
    EXPECT_NE(first, second);
    // The free list is first in, first out, so the player of the 0.05 s clip is handed out before
    // that of the 0.1 s clip.
    EXPECT_EQ(first, items[2]);
    EXPECT_EQ(second, items[0]);
    EXPECT_TRUE(first->IsPlaying() && second->IsPlaying());
    EXPECT_EQ(manager.gameObject().GetComponentsInChildren<AudioItem>(true).size(), 3u) << "no new player";
    EXPECT_EQ(BusyCount(manager), 2);
}

TEST_F(AudioManagerTest, PlayersReturnedEarlyAreQueuedOnce) {
    AudioManager& manager = StartManager();
    AudioItem* stopped = manager.PlaySFX(Tone(2.0));
    stopped->StopSound();
    engine.Tick();
    EXPECT_TRUE(stopped->IsFree()) << "a stopped one-shot never reaches its end; it goes back at once";

    AudioItem* twice = manager.PlaySFX(Tone(2.0));
    EXPECT_EQ(twice, stopped);
    twice->Recyle();
    twice->Recyle();
    // Recycling a player that is already free must not queue it again, or two later sounds would
    // share one player.
    EXPECT_EQ(manager.FreeAudioItemCount(), 1u);
    // One call takes the single free player and the other has to make a new one, so the result
    // holds whichever call is evaluated first.
    EXPECT_NE(manager.PlaySFX(Tone(2.0)), manager.PlaySFX(Tone(2.0))) << "a player is never handed out twice";

    std::vector<engine::Ref<AudioItem>> held{manager.PlaySFX(Tone(2.0)), manager.PlaySFX(Tone(2.0))};
    VornExtension::Audio::AudioExtension::Recyle(held);
    EXPECT_TRUE(held.empty());
    // Just the two held players come back. The two from the check above are still busy with their
    // 2 s clips, as no frame has run.
    EXPECT_EQ(manager.FreeAudioItemCount(), 2u);
}

TEST_F(AudioManagerTest, PositionedEffectsFadeWithDistanceAndAreFlatAgainWhenReturned) {
    AudioManager& manager = StartManager();
    engine::GameObject::Create("Camera")->AddComponent<engine::AudioListener>();
    struct Case {
        AudioRolloffMode mode;
        float gain;  // 5 m ahead of the listener, maxDistance 20, minDistance 1 (the manager's)
    };
    // At 5 m the logarithmic gain is minDistance over distance, 1 / 5 = 0.2. The linear gain falls
    // evenly from 1 m to 20 m, so 1 - (5 - 1) / (20 - 1) is about 0.79.
    const Case cases[] = {{AudioRolloffMode::Logarithmic, 1.f / 5.f},
                          {AudioRolloffMode::Linear, 1.f - 4.f / 19.f}};
    for (const Case& c : cases) {
        AudioItem* item = manager.Play3DSFX(Tone(0.1), {0.f, 0.f, 5.f}, 20.f, c.mode);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->transform().Position(), engine::Vector3(0.f, 0.f, 5.f));
        EXPECT_EQ(item->Source().spatialBlend, 1.f);
        EXPECT_NEAR(item->Source().CurrentGain().left, c.gain, 1e-4f) << static_cast<int>(c.mode);
        // The sound is straight ahead, so both ears get the same gain.
        EXPECT_NEAR(item->Source().CurrentGain().right, c.gain, 1e-4f) << static_cast<int>(c.mode);
        RunSeconds(0.15);
        EXPECT_TRUE(item->IsFree());
        // The blend and the parent are reset on return, otherwise the next flat effect on this
        // player would fade with distance.
        EXPECT_EQ(item->Source().spatialBlend, 0.f);
        EXPECT_EQ(item->transform().Parent(), &manager.transform());
    }
}

TEST_F(AudioManagerTest, AbsentClipsAreIgnoredEverywhere) {
    AudioManager& manager = StartManager();
    const std::shared_ptr<engine::AudioClip> missing =
        engine::Resources::LoadAsset<engine::AudioClip>("Audio/Clips/NoSuchClip");
    EXPECT_EQ(missing, nullptr);
    EXPECT_TRUE(log.HasError("Audio/Clips/NoSuchClip")) << "the catalogue names the missing file";
    // Counted after the failed load has been reported, so the final check proves that the calls
    // below add no errors of their own.
    const size_t errors = log.Errors().size();

    EXPECT_EQ(manager.PlaySFX(missing), nullptr);
    EXPECT_EQ(manager.PlaySound(missing, AudioMixerGroupType::BgMusic, true), nullptr);
    EXPECT_EQ(manager.Play3DSFX(missing, {}, 10.f, AudioRolloffMode::Linear), nullptr);
    manager.PlaySFX({missing, missing});
    manager.PlayDelaySFX(missing, 1.f);
    manager.ChangeBGMusic(missing, true);
    // No music was started, so pausing and replaying must also cope with having no background
    // player.
    manager.PauseBGMusic();
    manager.ReplayBGMusic();
    engine.Tick();
    EXPECT_EQ(manager.BgAudioItem(), nullptr);
    EXPECT_EQ(manager.gameObject().GetComponentsInChildren<AudioItem>(true).size(), 0u);
    EXPECT_EQ(log.Errors().size(), errors);
}

// A manager made without its authored parts still plays; each missing part is reported once.
TEST_F(AudioManagerTest, MissingMixerGroupOrTemplateIsReportedOnceAndSoundGoesOn) {
    auto mixer = std::make_shared<engine::AudioMixer>();
    // There is no Sfx group and no SfxVolume parameter here, and the manager gets no player
    // template, which makes three separate things to report.
    mixer->groups = {{"Master", "", 0.f}, {"BgMusic", "Master", 0.f}};
    mixer->exposedParameters = {{"MasterVolume", "Master"}, {"BgMusicVolume", "BgMusic"}};
    mixer->Build();
    auto* manager = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    manager->mainMixer = mixer;
    engine.Tick();

    AudioItem* first = manager->PlaySFX(Tone(0.5));
    // The second effect meets the same gaps as the first, which is what shows that each is
    // reported once and not per sound.
    AudioItem* second = manager->PlaySFX(Tone(0.5));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->IsPlaying() && second->IsPlaying());
    EXPECT_FALSE(first->Source().outputAudioMixerGroup) << "straight out";
    // With no group to route through, no group volume applies and the clip plays at full gain.
    EXPECT_FLOAT_EQ(first->Source().CurrentGain().left, 1.f);
    int template_ = 0, group = 0, parameter = 0;
    for (const std::string& line : log.Errors()) {
        // The match result is added as 0 or 1, so each counter holds the number of lines with that
        // text.
        template_ += line.find("audioItemTemplate") != std::string::npos;
        group += line.find("no group \"Sfx\"") != std::string::npos;
        parameter += line.find("\"SfxVolume\"") != std::string::npos;
    }
    EXPECT_EQ(template_, 1);
    EXPECT_EQ(group, 1);
    EXPECT_EQ(parameter, 1) << "the mixer reports the parameter it lacks, once";

    manager->mainMixer = nullptr;
    manager->PlaySFX(Tone(0.5));
    // Playing an effect and resetting a volume both need the mixer, and together they leave one
    // message.
    manager->ResetMixerVolumn(AudioMixerGroupType::Master);
    int noMixer = 0;
    for (const std::string& line : log.Errors())
        noMixer += line.find("no mainMixer") != std::string::npos;
    EXPECT_EQ(noMixer, 1);
}

TEST_F(AudioManagerTest, WithoutAManagerCallsAreSkippedWithOneWarning) {
    VornExtension::Audio::SoundPlayer player;
    player.PlaySound(Tone(0.1));
    engine::GameObject* object = engine::GameObject::Create("Loose");
    object->AddComponent<engine::AudioSource>();
    // Both this call and the one on the player above find no manager, yet they share a single
    // warning.
    object->AddComponent<AudioItem>()->Recyle();
    EXPECT_FALSE(object->ActiveSelf()) << "a loose player is still silenced";
    int warnings = 0;
    // Searches the whole log, because the message is a warning and must not appear among the
    // errors.
    for (const std::string& line : log.Lines())
        warnings += line.find("no AudioManager") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
