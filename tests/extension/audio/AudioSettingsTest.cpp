/*
 * Checks how mixer group types map to names and preference keys, how volumes turn into decibels,
 * and how on/off states and volumes are stored and read back. The mapping and decibel tests call
 * static functions without an engine. The fixture adds an engine, a log capture and two counters
 * fed by the change events, so a test can tell which setters notify. Several checks read or write
 * PlayerPrefs directly, which pins the stored format and not just the accessors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Subscription.h"
#include "engine/prefs/PlayerPrefs.h"
#include "extension/audio/AudioUltilities.h"
#include "extension/audio/VornAudioSettings.h"
#include "tests/support/LogCapture.h"

using engine::PlayerPrefs;
using VornExtension::Audio::AudioMixerGroupType;
using VornExtension::Audio::AudioUltilities;
using VornExtension::Audio::VornAudioSettings;

namespace {

TEST(AudioUltilitiesTest, EachGroupTypeNamesItsGroupParameterAndKeys) {
    struct Case {
        int type;
        const char* group;
        const char* parameter;
        const char* key;
    };
    // The effects group is spelled "Sfx" in the mixer names but "SFX" in the stored key. The
    // strings are compared literally because a changed key would no longer find values saved under
    // the old one.
    const Case cases[] = {{0, "Master", "MasterVolume", "audio_volumn_Master"},
                          {1, "BgMusic", "BgMusicVolume", "audio_volumn_BgMusic"},
                          {2, "Sfx", "SfxVolume", "audio_volumn_SFX"},
                          {7, "Sfx", "SfxVolume", "audio_volumn_SFX"},  // out of range: the effects
                          {-1, "Sfx", "SfxVolume", "audio_volumn_SFX"}};
    for (const Case& c : cases) {
        const auto type = static_cast<AudioMixerGroupType>(c.type);
        EXPECT_EQ(AudioUltilities::GetMixerGroupName(type), c.group) << c.type;
        EXPECT_EQ(AudioUltilities::GetVolumnParamName(type), c.parameter) << c.type;
        EXPECT_EQ(VornAudioSettings::VolumnKey(type), c.key) << c.type;
    }
    EXPECT_EQ(VornAudioSettings::StateKey(AudioMixerGroupType::BgMusic), "is_audio_on_BgMusic");
}

TEST(AudioUltilitiesTest, VolumesBecomeDecibels) {
    struct Case {
        float volume;
        float decibels;
    };
    // The conversion is 20 × log10(volume): 0.5 gives -6.0206 and 0.1 gives -20. Zero, negatives
    // and NaN have no finite logarithm, so they all read as the floor of -120.
    const Case cases[] = {{1.f, 0.f},    {0.5f, -6.0206f}, {0.1f, -20.f},
                          {0.f, -120.f}, {-1.f, -120.f},   {std::numeric_limits<float>::quiet_NaN(), -120.f}};
    for (const Case& c : cases)
        EXPECT_NEAR(AudioUltilities::GetDbValue(c.volume), c.decibels, 1e-3f) << "volume " << c.volume;
}

class AudioSettingsTest : public ::testing::Test {
  protected:
    AudioSettingsTest() {
        stateChanged =
            VornAudioSettings::OnChangeAudioState.Add([this](AudioMixerGroupType) { ++stateChanges; });
        volumeChanged =
            VornAudioSettings::OnChangeAudioVolumn.Add([this](AudioMixerGroupType) { ++volumeChanges; });
    }
    engine::Engine engine;
    LogCapture log;
    int stateChanges = 0;
    int volumeChanges = 0;
    // Declared last, so the subscriptions are destroyed before the counters their lambdas write to
    // and before the engine.
    engine::Subscription stateChanged;
    engine::Subscription volumeChanged;
};

TEST_F(AudioSettingsTest, SwitchedOffGroupReadsZeroAndOnAgainRestoresItsVolume) {
    // BgMusic gets only a default and SFX a stored volume, so the loop covers both sources a
    // volume can come from.
    VornAudioSettings::SetDefault(AudioMixerGroupType::BgMusic, 0.6f);
    VornAudioSettings::SetVolumn(AudioMixerGroupType::SFX, 0.4f);
    struct Case {
        AudioMixerGroupType type;
        float volume;  // stored, or the default when nothing is stored
    };
    const Case cases[] = {{AudioMixerGroupType::SFX, 0.4f}, {AudioMixerGroupType::BgMusic, 0.6f}};
    for (const Case& c : cases) {
        const int name = static_cast<int>(c.type);
        EXPECT_TRUE(VornAudioSettings::IsOn(c.type)) << name;
        VornAudioSettings::Toggle(c.type);
        EXPECT_FALSE(VornAudioSettings::IsOn(c.type)) << name;
        // The fallback of -1 tells a stored 0 apart from a key that was never written.
        EXPECT_EQ(PlayerPrefs::GetInt(VornAudioSettings::StateKey(c.type), -1), 0) << name;
        EXPECT_EQ(VornAudioSettings::GetVolumn(c.type), 0.f) << name;
        VornAudioSettings::Toggle(c.type);
        EXPECT_EQ(PlayerPrefs::GetInt(VornAudioSettings::StateKey(c.type), -1), 1) << name;
        EXPECT_FLOAT_EQ(VornAudioSettings::GetVolumn(c.type), c.volume) << name;
    }
    // Two toggles for each of two groups make four state changes. The single volume change comes
    // from SetVolumn; neither SetDefault nor Toggle raises that event.
    EXPECT_EQ(stateChanges, 4);
    EXPECT_EQ(volumeChanges, 1);
    EXPECT_FALSE(PlayerPrefs::HasKey(VornAudioSettings::VolumnKey(AudioMixerGroupType::BgMusic)))
        << "defaults are never stored";
}

TEST_F(AudioSettingsTest, OnlyTheStoredOneCountsAsOn) {
    // The values 2 and -1 would pass a nonzero test, yet they must read as off.
    const int stored[] = {1, 0, 2, -1};
    for (int value : stored) {
        PlayerPrefs::SetInt("is_audio_on_Master", value);
        EXPECT_EQ(VornAudioSettings::IsOn(AudioMixerGroupType::Master), value == 1) << value;
    }
}

TEST_F(AudioSettingsTest, BadVolumesAreClampedOrRefusedAndNothingIsLost) {
    VornAudioSettings::SetVolumn(AudioMixerGroupType::SFX, 0.3f);
    // NaN cannot be ordered against the range limits, so it is refused with an error naming the
    // key, and the earlier 0.3 stays stored.
    VornAudioSettings::SetVolumn(AudioMixerGroupType::SFX, std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(log.HasError("audio_volumn_SFX"));
    EXPECT_FLOAT_EQ(VornAudioSettings::GetVolumn(AudioMixerGroupType::SFX), 0.3f);
    EXPECT_EQ(volumeChanges, 1) << "a refused volume raises nothing";

    // Reading the raw preference shows that 1.5 was clamped to 1 before it was written, not merely
    // when read.
    VornAudioSettings::SetVolumn(AudioMixerGroupType::SFX, 1.5f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("audio_volumn_SFX"), 1.f);
    // A store written by something else: out of range reads clamped.
    PlayerPrefs::SetFloat("audio_volumn_BgMusic", -3.f);
    EXPECT_EQ(VornAudioSettings::GetVolumn(AudioMixerGroupType::BgMusic), 0.f);
}

}  // namespace
