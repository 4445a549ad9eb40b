// Engine core costs: resuming waiting routines and the frame of a scene of idle objects.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

// Times an engine tick under two loads: one component that owns 10,000 waiting routines, and 1,000
// objects whose component does nothing. Both run untimed ticks first, and only the idle case
// counts allocations.
class Waiter : public engine::Component {
  public:
    int resumed = 0;
    engine::Routine Wait() {
        // The loop has no exit, so a resumed routine waits again and the next tick finds the same
        // 10,000 to resume.
        while (true) {
            co_await engine::NextFrame{};
            ++resumed;
        }
    }
};

// Overrides nothing, so the idle frame measures the engine's own handling of objects.
class Idle : public engine::Component {};

void BM_Resume10000Routines(benchmark::State& state) {
    engine::Engine engine;
    auto* object = engine::GameObject::Create("Waiters");
    auto* waiter = object->AddComponent<Waiter>();
    for (int i = 0; i < 10000; ++i)
        waiter->StartRoutine(waiter->Wait());
    engine.Tick();
    for (auto _ : state)
        engine.Tick();
    // A tick of 2 ms would show here as 200 ns per routine.
    state.counters["seconds_per_routine"] = benchmark::Counter(
        10000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Resume10000Routines);

void BM_IdleFrame1000Objects(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < 1000; ++i)
        engine::GameObject::Create("Idle")->AddComponent<Idle>();
    for (int i = 0; i < 3; ++i)
        engine.Tick();
    bench::AllocationScope allocations;
    for (auto _ : state)
        engine.Tick();
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IdleFrame1000Objects);

}  // namespace
