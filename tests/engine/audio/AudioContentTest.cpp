/*
 * Checks how audio components are read from prefab JSON, for a valid AudioSource and for one with
 * three bad fields. The fixture builds a small content root holding the game's own mixer file and
 * a tiny WAV, then points Resources at it. Each test writes its prefab there, clears the log and
 * loads it, so the errors it examines come from that load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "tests/engine/audio/AudioTestWorld.h"

using engine::AudioSource;
using engine::Resources;

namespace {

// The smallest playable WAV: one 8-bit mono sample at 8 kHz.
const std::string kBeep = std::string(
    "RIFF\x25\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data\x01\0\0\0\xff", 45);

class AudioContentTest : public AudioTestWorld {
  protected:
    AudioContentTest() {
        // Copying the real mixer lets the prefab name a group the game has. The path comes from
        // the build through ROOMRUN_CONTENT_DIR.
        std::ifstream mixer(std::filesystem::path(ROOMRUN_CONTENT_DIR) / "Audio/Mixer.json");
        content.Write("Audio/Mixer.json",
                      {std::istreambuf_iterator<char>(mixer), std::istreambuf_iterator<char>()});
        // kBeep is built with an explicit length of 45, a 44-byte header and one sample, because
        // its zero bytes would end an ordinary C string early.
        content.Write("Audio/Beep.wav", kBeep);
        Resources::SetRoot(content.Root());
    }

    TempContent content;
};

TEST_F(AudioContentTest, APrefabSourceGetsItsClipGroupAndSettingsAndCopiesKeepThem) {
    content.Write("Prefabs/Speaker.json", R"({"type": "Prefab", "root": {"name": "Speaker", "components": [
        {"type": "AudioSource", "clip": "Audio/Beep", "loop": true, "volume": 0.5, "pitch": 1.5, "mute": true,
         "playOnAwake": false, "spatialBlend": 1, "minDistance": 2, "maxDistance": 30, "rolloffMode": "Linear",
         "outputAudioMixerGroup": {"mixer": "Audio/Mixer", "name": "Sfx"}},
        {"type": "AudioListener"}]}})");
    log.Clear();
    engine::GameObject* prefab = Resources::LoadPrefab("Prefabs/Speaker");
    ASSERT_TRUE(prefab);
    // The streamed message is evaluated only when the check fails, so Errors()[0] is not read from
    // an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
    // The checks look at the instantiated copy, not the prefab, so a field lost either in loading
    // or in copying shows up.
    const auto* copy = engine::Instantiate(*prefab)->GetComponent<AudioSource>();
    ASSERT_TRUE(copy);
    ASSERT_TRUE(copy->clip);
    EXPECT_EQ(copy->clip->Path(), "Audio/Beep");
    EXPECT_EQ(copy->clip->Frequency(), 8000);
    // The mixer path and group name in the JSON must resolve to the same group that a direct
    // lookup finds.
    EXPECT_EQ(copy->outputAudioMixerGroup,
              Resources::LoadAsset<engine::AudioMixer>("Audio/Mixer")->FindMatchingGroups("Sfx")[0]);
    EXPECT_TRUE(copy->loop && copy->mute);
    EXPECT_FALSE(copy->playOnAwake);
    EXPECT_FALSE(copy->IsPlaying());
    EXPECT_EQ(copy->volume, 0.5f);
    EXPECT_EQ(copy->pitch, 1.5f);
    EXPECT_EQ(copy->spatialBlend, 1.f);
    EXPECT_EQ(copy->minDistance, 2.f);
    EXPECT_EQ(copy->maxDistance, 30.f);
    EXPECT_EQ(copy->rolloffMode, engine::AudioRolloffMode::Linear);
    EXPECT_TRUE(copy->gameObject().GetComponent<engine::AudioListener>());
}

TEST_F(AudioContentTest, ABadSourceFieldIsReportedWithItsPlace) {
    // One component carries three independent faults: a missing clip, an unknown enum member and a
    // mixer path that leads to a clip. Expecting all three errors proves that loading goes on
    // after the first. Each message holds the file and the JSON path of the field, where
    // components/0 is the first component.
    content.Write("Prefabs/Bad.json", R"({"type": "Prefab", "root": {"name": "Bad", "components": [
        {"type": "AudioSource", "clip": "Audio/Missing", "rolloffMode": "Custom",
         "outputAudioMixerGroup": {"mixer": "Audio/Beep", "name": "Sfx"}}]}})");
    log.Clear();
    Resources::LoadPrefab("Prefabs/Bad");
    const std::string file = (content.Root() / "Prefabs/Bad.json").generic_string();
    EXPECT_TRUE(log.HasError(file + ": /root/components/0/clip: no content at 'Audio/Missing'"));
    EXPECT_TRUE(
        log.HasError(file + ": /root/components/0/rolloffMode: unknown AudioRolloffMode member \"Custom\""));
    EXPECT_TRUE(
        log.HasError(file + ": /root/components/0/outputAudioMixerGroup/mixer: 'Audio/Beep' is a AudioClip"));
}

}  // namespace
