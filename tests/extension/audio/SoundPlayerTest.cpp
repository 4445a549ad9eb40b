#include <gtest/gtest.h>

#include <vector>

#include "tests/extension/audio/AudioManagerWorld.h"

using VornExtension::Audio::AudioManager;

namespace {

class SoundPlayerTest : public AudioManagerWorld {};

TEST_F(SoundPlayerTest, ThrottledEffectsPlayOnlyOnceTheDelayInForceHasPassed) {
    AudioManager& manager = StartManager();
    struct Call {
        double at;  // real seconds after the scenario's first call
        float timeDelay;
        bool plays;
    };
    struct Scenario {
        const char* name;
        std::vector<Call> calls;
    };
    const Scenario scenarios[] = {
        {"delay 0.5", {{0.0, 0.5f, true}, {0.05, 0.5f, false}, {0.3, 0.5f, false}, {0.55, 0.5f, true}}},
        // The first call plays whatever the first delay (0.1 s) says; its 0 then governs the second.
        {"delay 0", {{0.0, 0.f, true}, {0.05, 0.f, true}}},
        // A refused call still sets the delay for the next one.
        {"delay changed while refused", {{0.0, 1.f, true}, {0.05, 0.f, false}, {0.5, 0.f, true}}},
    };
    for (const Scenario& scenario : scenarios) {
        const auto clip = Tone(5.0);  // long enough that no player comes back during a scenario
        const double start = engine::Time::Internal().realTime;
        for (const Call& call : scenario.calls) {
            RunSeconds(start + call.at - engine::Time::Internal().realTime);
            const int before = BusyCount(manager);
            manager.PlayDelaySFX(clip, call.timeDelay);
            EXPECT_EQ(BusyCount(manager) - before, call.plays ? 1 : 0) << scenario.name << " at " << call.at;
            EXPECT_EQ(manager.GetSoundPlayer(clip).delayTime, call.timeDelay) << scenario.name;
        }
    }
}

TEST_F(SoundPlayerTest, ThrottleRunsOnRealTimeWhileTheGameIsPaused) {
    AudioManager& manager = StartManager();
    const auto clip = Tone(5.0);
    engine::Time::SetTimeScale(0.f);
    manager.PlayDelaySFX(clip, 0.2f);
    RunSeconds(0.25);
    manager.PlayDelaySFX(clip, 0.2f);
    EXPECT_EQ(BusyCount(manager), 2);
}

}  // namespace
