// Navigation costs: building a level's mesh, a path query across it, and a frame of 40 agents.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavigationSystem.h"

namespace {

using engine::Vector3;

// Lays out a grid of rooms as navigation sources and measures three stages on it: building the
// mesh, one long query, and frames of moving agents. Each benchmark creates its engine before
// MakeLevel, because the level's objects are made without being handed one, and builds the mesh
// only after the level is in the active scene. The query and agent cases warm up before they count
// allocations.
constexpr int kRooms = 4;  // per side
constexpr float kRoom = 12.f;
constexpr int kFloorQuads = 12;  // per side of a room's floor

// Leaves the source's shape at its default, unlike the floors, which switch to Triangles and
// supply their own vertices. The position is the middle of the box and the size is its full
// extent.
void AddBox(Vector3 center, Vector3 size, bool notWalkable) {
    auto* object = engine::GameObject::Create("Box");
    object->transform().SetPosition(center);
    auto* source = object->AddComponent<engine::NavMeshSource>();
    source->size = size;
    source->notWalkable = notWalkable;
}

// A 4 x 4 grid of 12 m rooms: tessellated floors, walls with doorways, a crate in each room.
// About 3,800 triangles over 48 x 48 m.
void MakeLevel() {
    for (int rx = 0; rx < kRooms; ++rx) {
        for (int rz = 0; rz < kRooms; ++rz) {
            const Vector3 origin(static_cast<float>(rx) * kRoom, 0.f, static_cast<float>(rz) * kRoom);
            auto* floor = engine::GameObject::Create("Floor")->AddComponent<engine::NavMeshSource>();
            floor->transform().SetPosition(origin);
            floor->shape = engine::NavMeshSourceShape::Triangles;
            const float step = kRoom / kFloorQuads;
            // Both loops include the end, giving 13 × 13 vertices per floor, and vertex (i, j)
            // lands at index i * 13 + j. The index loop below depends on that order.
            for (int i = 0; i <= kFloorQuads; ++i)
                for (int j = 0; j <= kFloorQuads; ++j)
                    floor->vertices.emplace_back(static_cast<float>(i) * step, 0.f,
                                                 static_cast<float>(j) * step);
            for (int i = 0; i < kFloorQuads; ++i) {
                for (int j = 0; j < kFloorQuads; ++j) {
                    // b is the vertex one step further in x. For i = 1, j = 2, a is 15 and b is
                    // 28, so the quad becomes 15, 28, 29 and 15, 29, 16, both wound the same way.
                    const int a = i * (kFloorQuads + 1) + j, b = a + kFloorQuads + 1;
                    floor->indices.insert(floor->indices.end(), {a, b, b + 1, a, b + 1, a + 1});
                }
            }
            // East and north walls, each with a 2 m doorway in the middle.
            const float half = kRoom / 2.f;
            // With half = 6 the two pieces cover 0 to 5 and 7 to 12 along the wall, which leaves
            // the doorway from 5 to 7. A room adds only two of its sides, so a wall shared with a
            // neighbour isn't made twice.
            AddBox(origin + Vector3(kRoom, 1.5f, half / 2.f - 0.5f), {0.4f, 3.f, half - 1.f}, true);
            AddBox(origin + Vector3(kRoom, 1.5f, kRoom - half / 2.f + 0.5f), {0.4f, 3.f, half - 1.f}, true);
            AddBox(origin + Vector3(half / 2.f - 0.5f, 1.5f, kRoom), {half - 1.f, 3.f, 0.4f}, true);
            AddBox(origin + Vector3(kRoom - half / 2.f + 0.5f, 1.5f, kRoom), {half - 1.f, 3.f, 0.4f}, true);
            // The crate covers 2.25 to 3.75 m in x and z, clear of the doorways and of the points
            // the benchmarks use.
            AddBox(origin + Vector3(3.f, 0.5f, 3.f), {1.5f, 1.f, 1.5f}, false);
        }
    }
}

void BM_NavMeshBuildLevel(benchmark::State& state) {
    engine::Engine engine;
    MakeLevel();
    // The scene doesn't change between iterations, so each one rebuilds the same level from
    // scratch.
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::NavMesh::Build(engine.Scenes().ActiveScene()));
    state.counters["polygons"] = engine::NavMesh::PolygonCount();
}
BENCHMARK(BM_NavMeshBuildLevel)->Unit(benchmark::kMillisecond);

// Corner room to corner room, through several doorways.
void BM_NavMeshPathAcrossLevel(benchmark::State& state) {
    engine::Engine engine;
    MakeLevel();
    engine::NavMesh::Build(engine.Scenes().ActiveScene());
    engine::NavMeshPath path;
    // Goes from (1, 1) in the first room to (46, 46) in the last, which spans 36 to 48.
    const Vector3 from(1.f, 0.f, 1.f), to(kRooms * kRoom - 2.f, 0.f, kRooms * kRoom - 2.f);
    // The untimed query fills the same path object that the timed ones reuse, so first-use growth
    // isn't counted.
    engine::NavMesh::CalculatePath(from, to, engine::NavMesh::AllAreas, path);
    bench::AllocationScope allocations;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::NavMesh::CalculatePath(from, to, engine::NavMesh::AllAreas, path));
    state.counters["corners"] = static_cast<double>(path.corners.size());
    state.counters["allocs_per_query"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_NavMeshPathAcrossLevel)->Unit(benchmark::kMicrosecond);

// 40 agents roaming between rooms, each given a new room when it arrives, as bots do.
void BM_Nav40AgentsFrame(benchmark::State& state) {
    engine::Engine engine;
    engine::NavigationSystem::Install(engine);
    MakeLevel();
    engine::NavMesh::Build(engine.Scenes().ActiveScene());
    const auto roomCentre = [] {
        // Aims at 0.6 of a room, not its exact middle: cell 0 gives 7.2 m and cell 3 gives 43.2 m.
        return Vector3((static_cast<float>(engine::Random::Range(0, kRooms)) + 0.6f) * kRoom, 0.f,
                       (static_cast<float>(engine::Random::Range(0, kRooms)) + 0.6f) * kRoom);
    };
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < 40; ++i) {
        auto* object = engine::GameObject::Create("Agent" + std::to_string(i));
        // The offset of 0 to 4 m spreads the agents out. At most it puts one at 11.2 m in its
        // room, short of the wall face at 11.8.
        object->transform().SetPosition(roomCentre() + Vector3(static_cast<float>(i % 5), 0.f, 0.f));
        agents.push_back(object->AddComponent<engine::NavMeshAgent>());
        agents.back()->SetDestination(roomCentre());
    }
    const auto frame = [&] {
        // New destinations are set inside the measured frame, so the figures include the cost of
        // asking for paths as well as the tick.
        for (engine::NavMeshAgent* agent : agents)
            if (agent->RemainingDistance() < 1.f) agent->SetDestination(roomCentre());
        engine.Tick();
    };
    for (int i = 0; i < 60; ++i)
        frame();
    bench::AllocationScope allocations;
    for (auto _ : state)
        frame();
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Nav40AgentsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
