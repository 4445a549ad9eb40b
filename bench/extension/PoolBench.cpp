// Pool costs in steady state: handing out a pooled object and returning it should be a queue operation,
// a parent change and an activation switch, with no allocation.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "extension/ExtensionTypes.h"
#include "extension/PoolObjects.h"
#include "extension/RecylableObject.h"

namespace {

void BM_PoolSpawnRecycle(benchmark::State& state) {
    engine::Engine engine;
    VornExtension::RegisterExtensionTypes();
    engine::GameObject* prefab = engine::GameObject::Create("Splash");
    prefab->SetActive(false);
    auto* source = prefab->AddComponent<VornExtension::RecylableObject>();
    VornExtension::PoolObjects* pool = VornExtension::PoolObjects::Ins();
    pool->Spawn(*source)->Recyle();
    bench::AllocationScope allocations;
    for (auto _ : state) {
        VornExtension::RecylableObject* object = pool->Spawn(*source);
        object->Recyle();
        benchmark::DoNotOptimize(object);
    }
    state.counters["allocs_per_op"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PoolSpawnRecycle);

}  // namespace
