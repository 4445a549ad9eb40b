/*
 * Tests the path from a decibel value to the gain a source is heard with. First comes the
 * conversion alone, then the game's mixer: finding groups, setting exposed parameters, and
 * multiplying gains down the group tree and into a source. The rest covers wrong input, namely
 * unknown parameters, unknown groups and a mixer file full of mistakes. The fixture loads the
 * game's mixer through Resources, and the last test moves the content root to a folder of its own.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Decibels.h"
#include "engine/resources/Resources.h"
#include "tests/engine/audio/AudioTestWorld.h"

using engine::AudioMixer;
using engine::Decibels;
using engine::Resources;

namespace {

class AudioMixerTest : public AudioTestWorld {
  protected:
    AudioMixerTest() {
        Resources::SetRoot(ROOMRUN_CONTENT_DIR);
        mixer = Resources::LoadAsset<AudioMixer>("Audio/Mixer");
    }

    std::shared_ptr<AudioMixer> mixer;
};

TEST(DecibelsTest, ConvertsBetweenDecibelsAndLinearGain) {
    struct Case {
        float decibels;
        float gain;
    };
    // Gain is 10^(dB/20), so -20 dB gives 0.1 and -6.0206 dB gives 0.5. The ends are special: -80
    // dB and below is exactly 0 where the formula would give 0.0001, 40 dB is held at 10 instead
    // of 100, and NaN becomes silence.
    const Case toLinear[] = {{0.f, 1.f},         {-6.0206f, 0.5f}, {-20.f, 0.1f},
                             {-79.f, 1.122e-4f}, {-80.f, 0.f},     {-120.f, 0.f},
                             {6.0206f, 2.f},     {40.f, 10.f},     {std::nanf(""), 0.f}};
    // The tolerance is relative, a thousandth of the expected gain, plus 1e-7. That keeps the
    // check meaningful at -79 dB and strict where 0 is expected.
    for (const Case& c : toLinear)
        EXPECT_NEAR(Decibels::ToLinear(c.decibels), c.gain, c.gain * 1e-3f + 1e-7f) << c.decibels << " dB";
    // Going back, the floor is -80 dB: a gain of 1e-6 would be -120 dB by the formula, and a gain
    // of 0 would be minus infinity.
    const Case fromLinear[] = {{0.f, 1.f}, {-6.0206f, 0.5f}, {-20.f, 0.1f}, {-80.f, 0.f}, {-80.f, 1e-6f}};
    for (const Case& c : fromLinear)
        EXPECT_NEAR(Decibels::FromLinear(c.gain), c.decibels, 1e-3f) << "gain " << c.gain;
}

TEST_F(AudioMixerTest, TheGameMixerHasItsGroupsAndVolumes) {
    ASSERT_TRUE(mixer);
    struct Case {
        const char* subPath;
        const char* group;  // null: no match
    };
    // A sub-path matches whole group names from parent to child, so the fragment "fx" and the
    // reversed "Sfx/Master" find nothing.
    const Case cases[] = {{"Master", "Master"},  {"BgMusic", "BgMusic"}, {"Sfx", "Sfx"},
                          {"Master/Sfx", "Sfx"}, {"fx", nullptr},        {"Sfx/Master", nullptr}};
    for (const Case& c : cases) {
        const std::vector<engine::AudioMixerGroup> found = mixer->FindMatchingGroups(c.subPath);
        if (!c.group) {
            EXPECT_TRUE(found.empty()) << c.subPath;
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << c.subPath;
        EXPECT_EQ(found[0].name, c.group);
        EXPECT_EQ(found[0].audioMixer, mixer);
    }
    for (const char* parameter : {"MasterVolume", "BgMusicVolume", "SfxVolume"}) {
        // Starting from -1 shows that GetFloat really wrote the 0 dB it is expected to return.
        float value = -1.f;
        EXPECT_TRUE(mixer->GetFloat(parameter, value)) << parameter;
        EXPECT_EQ(value, 0.f) << parameter;
    }
}

TEST_F(AudioMixerTest, GroupVolumesMultiplyDownTheTree) {
    // Both groups are fetched before any volume changes; Gain must follow the mixer's present
    // values rather than those at lookup time.
    const engine::AudioMixerGroup sfx = mixer->FindMatchingGroups("Sfx")[0];
    const engine::AudioMixerGroup music = mixer->FindMatchingGroups("BgMusic")[0];
    EXPECT_TRUE(mixer->SetFloat("MasterVolume", -6.0206f));
    EXPECT_TRUE(mixer->SetFloat("SfxVolume", -6.0206f));
    // Sfx gets its own 0.5 times Master's 0.5, which is 0.25. Music has only Master's 0.5 above
    // its untouched volume.
    EXPECT_NEAR(sfx.Gain(), 0.25f, 1e-4f);
    EXPECT_NEAR(music.Gain(), 0.5f, 1e-4f);
    float read = 0.f;
    EXPECT_TRUE(mixer->SetFloat("MasterVolume", -120.f));  // a switched-off group, as the settings set it
    EXPECT_TRUE(mixer->GetFloat("MasterVolume", read));
    // The parameter reads back as it was set, -120, although the gain made from it stops at 0.
    EXPECT_EQ(read, -120.f);
    EXPECT_EQ(music.Gain(), 0.f);
}

TEST_F(AudioMixerTest, ASilencedGroupMutesItsSourcesWhileTheyPlayOn) {
    engine::AudioSource* source = MakeSource("Jump", Tone(0.5));
    source->outputAudioMixerGroup = mixer->FindMatchingGroups("Sfx")[0];
    source->volume = 0.8f;
    source->Play();
    EXPECT_NEAR(source->CurrentGain().left, 0.8f, 1e-6f);

    mixer->SetFloat("SfxVolume", Decibels::kSilent);
    engine.RunFrames(10);
    // Silence must not stop playback: after 10 frames the source is still playing and its position
    // has moved on by 10/60 s, so raising the volume again lets it be heard mid-clip.
    EXPECT_EQ(source->CurrentGain(), (engine::StereoGain{0.f, 0.f}));
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->GetTime(), 10.f / 60.f, 1e-5f);

    mixer->SetFloat("SfxVolume", 0.f);
    EXPECT_NEAR(source->CurrentGain().right, 0.8f, 1e-6f);
    // Mute works on the source itself and wins even though the group is back at full volume.
    source->mute = true;
    EXPECT_EQ(source->CurrentGain(), (engine::StereoGain{0.f, 0.f}));
}

TEST_F(AudioMixerTest, AMissingParameterIsRefusedAndReportedOnce) {
    log.Clear();
    float value = 7.f;
    EXPECT_FALSE(mixer->SetFloat("MusicVolume", -10.f));
    EXPECT_FALSE(mixer->GetFloat("MusicVolume", value));
    EXPECT_FALSE(mixer->SetFloat("MusicVolume", 0.f));
    // A refused GetFloat leaves the caller's variable alone. The three refused calls, sets and get
    // together, log a single error.
    EXPECT_EQ(value, 7.f);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(
        log.Errors()[0].find("Audio/Mixer.json: no exposed parameter \"MusicVolume\" (exposed: MasterVolume, "
                             "BgMusicVolume, SfxVolume)"),
        std::string::npos)
        << log.Errors()[0];
}

TEST_F(AudioMixerTest, ASourceSentToAnUnknownGroupPlaysThroughTheRoot) {
    log.Clear();
    mixer->SetFloat("MasterVolume", -6.0206f);
    // A group can be built by hand with a name the mixer lacks. It then takes the root's gain,
    // here Master's 0.5, and asking twice still logs one error.
    const engine::AudioMixerGroup typo{mixer, "Sfxx"};
    EXPECT_NEAR(typo.Gain(), 0.5f, 1e-4f);
    EXPECT_NEAR(typo.Gain(), 0.5f, 1e-4f);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(
        log.HasError("the group \"Sfxx\", which this mixer does not have (groups: Master, BgMusic, Sfx)"));
}

TEST_F(AudioMixerTest, EveryProblemOfAMixerFileIsReportedWithItsPlace) {
    TempContent content;
    // The file holds six mistakes: a root with a parent, an undeclared parent, a repeated group, a
    // name with a slash, a repeated parameter and a parameter for an unknown group.
    content.Write("Audio/Bad.json", R"({"type": "AudioMixer",
        "groups": [{"name": "Master", "parent": "Root"}, {"name": "Sfx", "parent": "Mastr"},
                   {"name": "Sfx", "parent": "Master"}, {"name": "a/b", "parent": "Master"}],
        "exposedParameters": [{"name": "SfxVolume", "group": "Sfx"}, {"name": "SfxVolume", "group": "Master"},
                              {"name": "MusicVolume", "group": "BgMusic"}]})");
    Resources::SetRoot(content.Root());
    log.Clear();
    const auto bad = Resources::LoadAsset<AudioMixer>("Audio/Bad");
    ASSERT_TRUE(bad);
    const std::string file = (content.Root() / "Audio/Bad.json").generic_string();
    const char* expected[] = {
        "/groups/0: the first group 'Master' is the root and has no parent",
        "/groups/1: the parent \"Mastr\" of 'Sfx' is not a group declared before it (groups: Master); it is "
        "placed under the root 'Master'",
        "/groups/2: a second group named 'Sfx'",
        "/groups/3: the group name \"a/b\" must be non-empty and without '/'",
        "/exposedParameters/1: the parameter name \"SfxVolume\" is empty or already taken",
        "/exposedParameters/2: 'MusicVolume' sets the volume of \"BgMusic\", which is not a group",
    };
    // Comparing the count as well catches extra or repeated errors that the fragment checks would
    // let through.
    EXPECT_EQ(log.Errors().size(), std::size(expected));
    for (const char* fragment : expected)
        EXPECT_TRUE(log.HasError(file + ": " + fragment)) << fragment;
    // What could be kept still works.
    EXPECT_TRUE(bad->SetFloat("SfxVolume", -6.0206f));
    // Sfx named the unknown parent "Mastr" and was placed under the root, so "Master/Sfx" finds
    // it. Its gain is 0.5 because Master stays at 0 dB.
    EXPECT_NEAR(bad->FindMatchingGroups("Master/Sfx")[0].Gain(), 0.5f, 1e-4f);
}

}  // namespace
