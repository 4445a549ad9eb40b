// Copy cost of a prefab: a 20-object template with a component and internal refs on each object,
// against making the same 20 bare objects by hand (the baseline).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/TypeRegistry.h"

namespace {

// Times copying a prefab whose components refer to one another, beside creating the same number of
// objects without components. Both benchmarks destroy what they made within the iteration, so the
// scene doesn't grow, and both report time per object. The type's fields are registered by name
// before the template is built.
class Link : public engine::Component {
  public:
    float weight = 1.f;
    engine::Ref<Link> next;
    engine::Ref<engine::Transform> anchor;
    std::vector<engine::Ref<engine::GameObject>> group;
};

constexpr int kObjects = 20;

engine::GameObject* MakeTemplate() {
    // Runs again whenever the library calls the benchmark function anew to settle on an iteration
    // count, so registering the same type repeatedly must stay possible.
    engine::TypeRegistry::Component<Link>("Link")
        .Field("weight", &Link::weight)
        .Field("next", &Link::next)
        .Field("anchor", &Link::anchor)
        .Field("group", &Link::group);
    engine::GameObject* root = engine::GameObject::Create("Chain");
    // The root stays inactive until the references are filled in, so nothing becomes active half
    // wired.
    root->SetActive(false);
    std::vector<Link*> links{root->AddComponent<Link>()};
    for (int i = 1; i < kObjects; ++i) {
        // Half the index is always an earlier object, so the parent exists already: 1 goes under
        // 0, 2 and 3 under 1, and 19 under 9.
        engine::Transform* parent = &links[static_cast<size_t>(i / 2)]->transform();
        links.push_back(engine::GameObject::Create("Link", parent)->AddComponent<Link>());
    }
    for (size_t i = 0; i < links.size(); ++i) {
        // The modulo closes the ring: object 19 points back to object 0.
        links[i]->next = links[(i + 1) % links.size()];
        links[i]->anchor = &root->transform();
        links[i]->group = {&links[0]->gameObject(), &links[i]->gameObject()};
    }
    root->SetActive(true);
    return root;
}

void BM_Instantiate20ObjectPrefab(benchmark::State& state) {
    engine::Engine engine;
    engine::GameObject* prefab = MakeTemplate();
    for (auto _ : state) {
        engine::GameObject* copy = engine::Instantiate(*prefab);
        benchmark::DoNotOptimize(copy);
        engine::GameObject::DestroyNow(copy);
        // As a frame would: otherwise the queue of starts grows with every copy and skews the figure.
        engine.Lifecycle().RunPendingStarts();
    }
    state.counters["seconds_per_object"] = benchmark::Counter(
        kObjects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Instantiate20ObjectPrefab);

void BM_Create20BareObjectsBaseline(benchmark::State& state) {
    engine::Engine engine;
    for (auto _ : state) {
        engine::GameObject* root = engine::GameObject::Create("Chain");
        // Starts at 1 because the root is the first of the 20. The children all hang directly from
        // it, unlike the template's tree.
        for (int i = 1; i < kObjects; ++i)
            engine::GameObject::Create("Link", &root->transform());
        benchmark::DoNotOptimize(root);
        engine::GameObject::DestroyNow(root);
    }
    state.counters["seconds_per_object"] = benchmark::Counter(
        kObjects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Create20BareObjectsBaseline);

}  // namespace
