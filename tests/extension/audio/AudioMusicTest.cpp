/*
 * Plays background music through the manager's single music player and checks clip switching,
 * pausing, replaying and fading. The fixture starts the manager, each test loads clips from the
 * game's content, and the player is then read back through its AudioSource. Between steps,
 * RunSeconds and RunFrames move time on, so exact position checks hold only where no frame runs in
 * between.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "tests/extension/audio/AudioManagerWorld.h"

using VornExtension::Audio::AudioItem;
using VornExtension::Audio::AudioManager;

namespace {

class AudioMusicTest : public AudioManagerWorld {
  protected:
    // The base constructor has already installed audio and set the content root when this
    // initializer runs; StartManager needs both to load the prefab.
    AudioMusicTest() : manager(StartManager()) {}

    std::shared_ptr<engine::AudioClip> Clip(const std::string& path) {
        auto clip = engine::Resources::LoadAsset<engine::AudioClip>(path);
        EXPECT_NE(clip, nullptr) << path;
        return clip;
    }

    AudioManager& manager;
};

TEST_F(AudioMusicTest, SameClipKeepsPlayingUnlessOverriddenAndAnotherSwitchesOnTheOnePlayer) {
    manager.PauseBGMusic();  // nothing to pause yet
    const auto loop = Clip("Audio/Clips/MusicLoop");
    const auto other = Clip("Audio/Clips/Checkpoint");
    manager.ChangeBGMusic(loop);
    AudioItem* music = manager.BgAudioItem();
    ASSERT_NE(music, nullptr);
    engine::AudioSource& source = music->Source();
    EXPECT_TRUE(source.loop);
    EXPECT_EQ(source.outputAudioMixerGroup.name, "BgMusic");

    RunSeconds(0.5);
    const float position = source.GetTime();
    EXPECT_GT(position, 0.4f);
    // No frame runs between these calls, so an exact match with the position read above proves the
    // clip was neither restarted nor moved.
    manager.ChangeBGMusic(loop, false);
    EXPECT_EQ(source.GetTime(), position) << "left untouched";
    manager.ChangeBGMusic(loop, true);
    EXPECT_EQ(source.GetTime(), 0.f) << "restarted";

    manager.ChangeBGMusic(other);
    EXPECT_EQ(manager.BgAudioItem(), music);
    EXPECT_EQ(source.clip, other);
    RunSeconds(1.0);
    EXPECT_TRUE(source.IsPlaying()) << "music loops past the clip's end";
    EXPECT_FALSE(music->IsFree());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(AudioMusicTest, PauseUnpauseAndReplay) {
    manager.ChangeBGMusic(Clip("Audio/Clips/MusicLoop"));
    engine::AudioSource& source = manager.BgAudioItem()->Source();
    RunSeconds(0.5);
    manager.PauseBGMusic();
    const float position = source.GetTime();
    RunSeconds(0.5);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.volume, 0.f);
    EXPECT_EQ(source.GetTime(), position);
    manager.UnPauseBGMusic();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.volume, 1.f);
    // Pausing again leaves the source silent and stopped, so the replay has to undo the pause as
    // well as rewind.
    manager.PauseBGMusic();
    manager.ReplayBGMusic();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.volume, 1.f);
    EXPECT_EQ(source.GetTime(), 0.f);
}

TEST_F(AudioMusicTest, FadesRunOnRealTimeWhileTheGameIsPaused) {
    manager.ChangeBGMusic(Clip("Audio/Clips/MusicLoop"));
    AudioItem& music = *manager.BgAudioItem();
    engine::Time::SetTimeScale(0.f);
    // Each frame closes 5 × 1/60 of the gap: 0.01 is reached after ceil(ln 0.01 / ln(1 - 1/12)) = 53 frames.
    music.PauseSmoothy(5.f);
    // After 10 frames the volume is (11/12)^10, about 0.42, so the fade is still audible; the next
    // 45 frames take it past the 53 it needs.
    engine.RunFrames(10);
    EXPECT_GT(music.Source().volume, 0.01f);
    EXPECT_LT(music.Source().volume, 0.5f);
    EXPECT_TRUE(music.IsPlaying());
    engine.RunFrames(45);
    EXPECT_EQ(music.Source().volume, 0.f);
    EXPECT_TRUE(music.IsPaused());
    EXPECT_FALSE(music.IsPlaying());

    music.UnpauseSmoothy(5.f);
    EXPECT_TRUE(music.IsPlaying()) << "playing at once, so the fade-in is heard";
    engine.RunFrames(55);
    EXPECT_EQ(music.Source().volume, 1.f);

    bool finished = false;
    music.SmoothVolumn(0.3f, 5.f, [&] { finished = true; });
    // At speed 1000 one frame would cover 1000/60, about 17 times the gap, so the fade must stop
    // at the target and not overshoot it.
    music.SmoothVolumn(0.6f, 1000.f);
    engine.RunFrames(3);
    EXPECT_FALSE(finished) << "a new fade replaces the running one";
    EXPECT_EQ(music.Source().volume, 0.6f);
}

}  // namespace
