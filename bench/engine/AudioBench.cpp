// Audio costs: mixing a device buffer of many voices, and the playback frame of pooled sources.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

// Feeds a repeating ramp, built in memory at the mix rate, to two benchmarks. The first calls the
// mixer directly on hand-filled voices and needs no engine. The second goes through source
// components and a whole engine tick, and counts allocations only after a few warm-up ticks.
std::shared_ptr<engine::AudioClip> Noise(int channels) {
    std::vector<float> samples(static_cast<std::size_t>(engine::AudioClip::kMixRate * channels));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(i % 97) / 97.f - 0.5f;
    return engine::AudioClip::Create(samples, channels, engine::AudioClip::kMixRate);
}

// One 1024-frame device buffer with 32 voices, half of them stereo and off-pitch.
void BM_Mix32Voices(benchmark::State& state) {
    const auto mono = Noise(1);
    const auto stereo = Noise(2);
    std::vector<engine::MixVoice> voices(32);
    for (std::size_t i = 0; i < voices.size(); ++i) {
        voices[i].id = i + 1;
        // Odd voices get both the stereo clip and the 1.1 step, so the load is two kinds of 16
        // voices, not four combinations.
        voices[i].clip = i % 2 ? stereo : mono;
        voices[i].loop = true;
        voices[i].step = i % 2 ? 1.1 : 1.0;
        // The samples peak at 0.5, so even 32 voices peaking together at 0.03 would sum to only
        // 0.48.
        voices[i].gain = {0.03f, 0.02f};
    }
    std::vector<float> out(2048);
    for (auto _ : state) {
        engine::VoiceMixer::Mix(voices, out);
        benchmark::DoNotOptimize(out.data());
    }
    // The rate is 1 × iterations / time, and kInvert turns it over into time per buffer.
    state.counters["seconds_per_buffer"] =
        benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Mix32Voices);

// A headless frame with 64 sources, each playing a loop.
void BM_PlaybackFrame64Sources(benchmark::State& state) {
    engine::Engine engine;
    engine::AudioSystem::Install(engine, false);
    const auto clip = Noise(1);
    std::vector<engine::AudioSource*> sources;
    for (int i = 0; i < 64; ++i) {
        auto* source = engine::GameObject::Create("Sound")->AddComponent<engine::AudioSource>();
        source->clip = clip;
        source->loop = true;
        source->Play();
        sources.push_back(source);
    }
    // These ticks keep start-up work out of both the timing and the allocation count.
    for (int i = 0; i < 3; ++i)
        engine.Tick();
    bench::AllocationScope allocations;
    for (auto _ : state)
        engine.Tick();
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlaybackFrame64Sources);

}  // namespace
