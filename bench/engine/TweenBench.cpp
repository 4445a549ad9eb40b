// Tween updates: the frame cost of many running tweens, and proof that updating them allocates nothing.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kTweens = 10000;

void BM_Update10000Tweens(benchmark::State& state) {
    engine::Engine engine;
    using engine::Ease;
    using engine::LoopType;
    using engine::Tweens;
    // The kinds a busy world runs at once: values (fills, counters, fades), moves, paths with waypoint
    // callbacks and spins, all looping so that none ends during the measurement.
    std::vector<float> values(kTweens / 4);
    std::vector<engine::Transform*> movers;
    for (int i = 0; i < kTweens / 4; ++i)
        movers.push_back(&engine::GameObject::Create("Mover")->transform());
    int waypoints = 0;
    for (int i = 0; i < kTweens / 4; ++i) {
        float& value = values[static_cast<size_t>(i)];
        Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.f, 1.f + 0.001f * i)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
        engine::Transform& t = *movers[static_cast<size_t>(i)];
        Tweens::LocalMove(t, {0, 1, 0}, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack);
        Tweens::Path(t, {{1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 0, 0}}, 2.f)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Restart)
            .OnWaypointChange([&waypoints](int) { ++waypoints; });
        Tweens::LocalSpin(t, {0, 360, 0}, 3.f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    }
    for (int i = 0; i < 5; ++i)
        engine.Tick();

    bench::AllocationScope allocations;
    for (auto _ : state)
        engine.Tick();
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
    state.counters["seconds_per_tween"] = benchmark::Counter(
        kTweens, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(waypoints);
}
BENCHMARK(BM_Update10000Tweens);

}  // namespace
