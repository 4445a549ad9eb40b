#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/GameTypes.h"
#include "game/flow/WorldMusic.h"
#include "tests/extension/audio/AudioManagerWorld.h"

namespace {

// Each world plays its own music: while the launch is loading the loading screen's close decides (the
// world's clip over the game's default), and a world loaded during play switches the music at once.
class WorldMusicTest : public AudioManagerWorld {
  protected:
    WorldMusicTest() { RegisterGameTypes(); }

    WorldMusic& World(const char* clip) {
        auto* music = Object("Music")->AddComponent<WorldMusic>();
        music->clip = engine::Resources::LoadAsset<engine::AudioClip>(clip);
        return *music;
    }
};

TEST_F(WorldMusicTest, TheLoadedWorldsClipWinsOverTheDefaultAndTakesOverWhenAWorldLoadsInPlay) {
    auto& manager = StartManager();
    const auto fallback = engine::Resources::LoadAsset<engine::AudioClip>("Audio/Clips/MusicLoop");
    EXPECT_EQ(WorldMusic::ClipOr(fallback), fallback) << "no world loaded";

    WorldMusic& first = World("Audio/Clips/MusicDusk");
    engine.Tick();
    EXPECT_EQ(manager.BgAudioItem(), nullptr) << "still loading: the music waits for the loading screen";
    EXPECT_EQ(WorldMusic::ClipOr(fallback), first.clip);
    manager.ChangeBGMusic(WorldMusic::ClipOr(fallback));  // the loading screen closes

    engine::GameObject::Destroy(&first.gameObject());
    WorldMusic& next = World("Audio/Clips/MusicHaunt");
    engine.Tick();
    ASSERT_NE(manager.BgAudioItem(), nullptr);
    EXPECT_EQ(manager.BgAudioItem()->Source().clip, next.clip);

    next.clip = nullptr;
    EXPECT_EQ(WorldMusic::ClipOr(fallback), fallback) << "a world without a clip plays the default";
}

}  // namespace
