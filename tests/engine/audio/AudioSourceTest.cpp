/*
 * Follows AudioSource playback frame by frame without a sound device. Most tests give a source a
 * clip of half a second, which is 30 frames, run the engine for a counted number of frames, and
 * then compare IsPlaying and GetTime. Frame counts are chosen on both sides of an ending, so an
 * error of a single frame is caught. Pausing, restarting, seeking, one-shots and disabling are
 * covered the same way.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/audio/AudioTestWorld.h"

using engine::AudioSource;
using engine::Time;

namespace {

// One engine frame in real seconds; positions in the tests are counted in these.
constexpr float kFrame = 1.f / 60.f;

class AudioSourceTest : public AudioTestWorld {};

// One row of the playback table: the settings, the frames to run, and the state and position
// expected afterwards.
struct PlaybackCase {
    const char* what;
    bool loop;
    float pitch;
    int frames;
    bool playing;
    float time;
};

TEST_F(AudioSourceTest, HalfSecondClipPlaysForItsFramesOfRealTime) {
    // Position is frames * pitch / 60, held at 0.5 s without a loop and wrapped by 0.5 s with one.
    // 45 looped frames reach 0.75 s and wrap to 0.25 s, or 15 frames; 90 frames at half pitch also
    // reach 0.75 s and wrap to 0.25 s.
    const PlaybackCase cases[] = {
        {"one frame before its end", false, 1.f, 29, true, 29 * kFrame},
        {"at its end it stops, holding its length", false, 1.f, 30, false, 0.5f},
        {"long after its end", false, 1.f, 90, false, 0.5f},
        {"a loop wraps", true, 1.f, 45, true, 15 * kFrame},
        {"a loop wraps exactly at its length", true, 1.f, 60, true, 0.f},
        {"double pitch ends in half the frames", false, 2.f, 15, false, 0.5f},
        {"double pitch just before", false, 2.f, 14, true, 28 * kFrame},
        {"half pitch loop", true, 0.5f, 90, true, 0.25f},
    };
    for (const PlaybackCase& c : cases) {
        AudioSource* source = MakeSource(c.what, Tone(0.5));
        source->loop = c.loop;
        source->pitch = c.pitch;
        source->Play();
        engine.RunFrames(c.frames);
        EXPECT_EQ(source->IsPlaying(), c.playing) << c.what;
        EXPECT_NEAR(source->GetTime(), c.time, 1e-5f) << c.what;
    }
}

TEST_F(AudioSourceTest, PlaybackRunsOnRealTimeWhileTheGameIsPaused) {
    AudioSource* source = MakeSource("Music", Tone(0.5));
    Time::SetTimeScale(0.f);
    source->Play();
    // With the time scale at 0 no game time passes, yet 30 frames of real time still bring the
    // clip to its end.
    engine.RunFrames(30);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOnFromIt) {
    AudioSource* source = MakeSource("Music", Tone(0.5));
    source->Play();
    engine.RunFrames(10);
    source->Pause();
    engine.RunFrames(100);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_NEAR(source->GetTime(), 10 * kFrame, 1e-5f);

    source->UnPause();
    // The 10 frames before the pause count and the 100 during it do not, so 19 more make 29 and
    // the next one ends the clip.
    engine.RunFrames(19);
    EXPECT_TRUE(source->IsPlaying());
    engine.RunFrames(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsAndStopRewinds) {
    AudioSource* source = MakeSource("Music", Tone(0.5));
    source->Play();
    engine.RunFrames(20);
    source->Play();
    EXPECT_EQ(source->GetTime(), 0.f);
    // Had Play gone on from frame 20, the clip would have ended 10 frames into this run.
    engine.RunFrames(29);
    EXPECT_TRUE(source->IsPlaying());

    source->SetTime(2.f);  // past the end: clamped, and the clip ends on the next frame
    EXPECT_FLOAT_EQ(source->GetTime(), 0.5f);
    engine.RunFrames(1);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    engine.RunFrames(5);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->GetTime(), 0.f);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEachEndsAtItsLength) {
    // The source has no clip of its own, so IsPlaying here answers for the one-shots alone.
    AudioSource* source = MakeSource("Sfx", nullptr);
    const auto shot = Tone(0.5);
    source->PlayOneShot(shot);
    engine.RunFrames(10);
    source->PlayOneShot(shot, 0.5f);
    engine.RunFrames(20);  // the first has played through, the second has 10 frames to go
    EXPECT_TRUE(source->IsPlaying());
    // The second shot started 10 frames after the first: 20 + 9 makes 29 of its 30 frames, and one
    // more ends it.
    engine.RunFrames(9);
    EXPECT_TRUE(source->IsPlaying());
    engine.RunFrames(1);
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOneShot(shot);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysOnAwake) {
    log.Clear();
    AudioSource* source = MakeSource("Door", Tone(0.5));
    source->Play();
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    // Play on a disabled source is refused with a log line, and the one-shot leaves nothing
    // playing either.
    source->Play();
    source->PlayOneShot(Tone(0.1));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(log.HasLine("Door: AudioSource.Play on a disabled source"));

    source->gameObject().SetActive(true);
    EXPECT_TRUE(source->IsPlaying()) << "playOnAwake plays whenever the source is enabled";
    source->playOnAwake = false;
    // Toggling the component itself, not its object, must follow the same playOnAwake rule.
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
