/*
 * Checks the mixing arithmetic with clips of a few samples whose results can be worked out by
 * hand. VoiceMixer turns a list of voices into interleaved stereo, moving each voice's cursor and
 * marking those that have ended. AudioDevice is then driven through Publish and Render without
 * being opened, to show which side's cursor counts when the voice list is handed over. Voices are
 * recognised from one hand-over to the next by their id.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/audio/internal/AudioDevice.h"

using engine::AudioClip;
using engine::MixVoice;
using engine::VoiceMixer;

namespace {

// Made at the mix rate, so no resampling changes the samples before they are mixed.
std::shared_ptr<AudioClip> Clip(std::vector<float> samples, int channels = 1) {
    return AudioClip::Create(samples, channels, AudioClip::kMixRate);
}

// Cursor and step keep the defaults of MixVoice; tests that need others set them afterwards.
MixVoice Voice(std::uint64_t id, std::shared_ptr<AudioClip> clip, engine::StereoGain gain,
               bool loop = false) {
    MixVoice voice;
    voice.id = id;
    voice.clip = std::move(clip);
    voice.gain = gain;
    voice.loop = loop;
    return voice;
}

// The left (or right) channel of an interleaved stereo buffer.
std::vector<float> Side(const std::vector<float>& out, int side) {
    std::vector<float> values;
    for (std::size_t i = static_cast<std::size_t>(side); i < out.size(); i += 2)
        values.push_back(out[i]);
    return values;
}

TEST(VoiceMixerTest, SumsVoicesEachScaledByItsGainPerSide) {
    std::vector<MixVoice> voices = {
        Voice(1, Clip({0.25f, 0.25f, 0.25f, 0.25f}), {1.f, 1.f}),
        Voice(2, Clip({0.5f, -0.5f, 0.5f, -0.5f}), {0.5f, 0.f}),
        Voice(3, Clip({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f}, 2), {1.f, 0.5f}),  // stereo
    };
    // Filled with 9 to show that Mix overwrites the buffer instead of adding to what is there.
    std::vector<float> out(8, 9.f);
    VoiceMixer::Mix(voices, out);
    const std::vector<float> left = {0.6f, 0.3f, 1.f, 0.7f};  // 0.25 + 0.25 + 0.1, 0.25 - 0.25 + 0.3, ...
    // The first right value is 0.25 from the mono voice, nothing from the second, whose right gain
    // is 0, and 0.2 * 0.5 from the stereo one: 0.35.
    const std::vector<float> right = {0.35f, 0.45f, 0.55f, 0.65f};
    for (std::size_t i = 0; i < left.size(); ++i) {
        EXPECT_NEAR(Side(out, 0)[i], left[i], 1e-6f) << "left " << i;
        EXPECT_NEAR(Side(out, 1)[i], right[i], 1e-6f) << "right " << i;
    }
    // The cursor counts frames, so four stereo frames move it by 4 although the buffer holds 8
    // values.
    EXPECT_EQ(voices[0].cursor, 4.0);
}

TEST(VoiceMixerTest, EndsWrapsStepsAndClamps) {
    const auto ramp = Clip({0.1f, 0.2f, 0.3f});
    struct Case {
        const char* what;
        MixVoice voice;
        std::vector<float> left;
        bool ended;
    };
    MixVoice doubleSpeed = Voice(1, Clip({0.1f, 0.2f, 0.3f, 0.4f, 0.5f}), {1.f, 1.f});
    doubleSpeed.step = 2;
    MixVoice loud = Voice(1, Clip({0.9f, -0.9f}), {2.f, 2.f});
    MixVoice halfWay = Voice(1, ramp, {1.f, 1.f});
    // Starting at 0.5, the voice reads 0.15 and 0.25 between its samples. At 2.5 there is no
    // following sample to blend with, so the last one, 0.3, is held.
    halfWay.cursor = 0.5;
    const Case cases[] = {
        {"a clip that ends leaves silence after it",
         Voice(1, ramp, {1.f, 1.f}),
         {0.1f, 0.2f, 0.3f, 0.f, 0.f},
         true},
        {"a loop starts over", Voice(1, ramp, {1.f, 1.f}, true), {0.1f, 0.2f, 0.3f, 0.1f, 0.2f}, false},
        {"pitch 2 skips every other sample", doubleSpeed, {0.1f, 0.3f, 0.5f, 0.f, 0.f}, true},
        {"between samples it interpolates", halfWay, {0.15f, 0.25f, 0.3f, 0.f, 0.f}, true},
        {"the sum is clamped", loud, {1.f, -1.f, 0.f, 0.f, 0.f}, true},
    };
    for (Case c : cases) {
        // Ten values are five stereo frames, more than the clips without a loop can fill, so each
        // of those has to end and leave silence.
        std::vector<float> out(10);
        std::vector<MixVoice> voices = {c.voice};
        VoiceMixer::Mix(voices, out);
        for (std::size_t i = 0; i < c.left.size(); ++i)
            EXPECT_NEAR(Side(out, 0)[i], c.left[i], 1e-6f) << c.what << ", sample " << i;
        EXPECT_EQ(voices[0].ended, c.ended) << c.what;
    }
}

TEST(AudioDeviceTest, KeepsItsOwnCursorForAVoiceItPlaysAndJumpsForANewOne) {
    // The hand-over works without an open device; Render is what the audio thread calls.
    engine::AudioDevice device;
    const auto ramp = Clip({0.f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f});
    // Four values are two frames per Render: out[0] is the left side of the first and out[2] that
    // of the second.
    std::vector<float> out(4);
    const auto publish = [&](std::uint64_t id, double cursor) {
        std::vector<MixVoice> voices = {Voice(id, ramp, {1.f, 1.f})};
        voices[0].cursor = cursor;
        device.Publish(voices);
    };

    publish(1, 0);
    device.Render(out);
    EXPECT_NEAR(out[2], 0.1f, 1e-6f);
    // The first Render played frames 0 and 1. Id 1 is already known, so the published cursor 0 is
    // ignored and frame 2, with value 0.2, comes next; obeying it would replay the start.
    publish(1, 0);  // the main thread's position lags; the device goes on from where it is
    device.Render(out);
    EXPECT_NEAR(out[0], 0.2f, 1e-6f);
    // The changed id is what makes the device take over the published cursor, here frame 5.
    publish(2, 5);  // a new voice (Play, SetTime) starts where the main thread says
    device.Render(out);
    EXPECT_NEAR(out[0], 0.5f, 1e-6f);
    // Frames 5 and 6 have been played, so rendering again without a Publish starts at frame 7.
    device.Render(out);  // nothing new: the same voices play on
    EXPECT_NEAR(out[0], 0.7f, 1e-6f);
}

}  // namespace
