// The bots' frame: forty of them (twenty guards walking their rounds, twenty pranksters hopping theirs) from
// their prefabs on a 60 m floor, with the game's player standing shielded among them, so that the nearer
// ones notice the player every frame but none gives chase. Measured headless against the same world
// without bots in the same run (bots_us_per_frame is the difference), with and without the guards' vision
// cones, which cast their rays every frame. Frames are timed in the thread's processor time. Goals: the forty
// cost at most 0.3 ms a frame and allocate nothing in steady state. Then the build of each world's navigation
// mesh, at most 100 ms.
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "game/bots/guards/PoliceBot.h"
#include "game/bots/guards/PranksterBot.h"
#include "game/bots/guards/VisionCone.h"
#include "game/player/PlayerP.h"
#include "tests/game/player/support/PlayerWorld.h"

namespace {

constexpr int settleFrames = 300;
constexpr int measuredFrames = 2000;
constexpr int botCount = 40;

enum class Bots { None, WithoutCones, WithCones };

// The player's world with navigation and tweens, a walkable floor, and the bots laid out on an 8 x 5 grid
// 6 m apart around the player, each with two points of its own 4 m apart.
class BotsWorld : public PlayerWorld {
  public:
    explicit BotsWorld(Bots bots) {
        UseGameContent();
        engine::NavigationSystem::Install(engine);
        engine::TweenManager::Install(engine);
        auto* source = floor->gameObject().AddComponent<engine::NavMeshSource>();
        source->size = floor->size;
        AddPlayer();
        player->ToggleShield(true);
        engine::NavMesh::Build(engine.Scenes().ActiveScene());
        if (bots != Bots::None) AddBots(bots == Bots::WithCones);
        for (int frame = 0; frame < settleFrames; ++frame)
            engine.Tick();
    }

  private:
    void AddBots(bool cones) {
        engine::GameObject* police = engine::Resources::LoadPrefab("Prefabs/Bots/PoliceBot");
        engine::GameObject* prankster = engine::Resources::LoadPrefab("Prefabs/Bots/PranksterBot");
        for (int i = 0; i < botCount; ++i) {
            const engine::Vector3 at{static_cast<float>(i % 8 - 4) * 6.f + 1.f, 0.f,
                                     static_cast<float>(i / 8 - 2) * 6.f + 1.f};
            const bool guard = i % 2 == 0;
            engine::GameObject* bot =
                engine::Instantiate(guard ? *police : *prankster, at, engine::IdentityRotation);
            std::vector<engine::Ref<engine::Transform>> points;
            for (const float dx : {0.f, 4.f})
                points.emplace_back(&Object("Point", at + engine::Vector3{dx, 0.f, 0.f})->transform());
            if (guard) {
                bot->GetComponent<PoliceBot>()->GuardPoints = points;
                if (auto* cone = bot->GetComponentInChildren<VisionCone>(); cone && !cones)
                    cone->SetEnabled(false);
            } else {
                bot->GetComponent<PranksterBot>()->GuardPoints = points;
            }
        }
    }
};

// Microseconds of one frame of the world without bots, measured first in the run.
double baselineFrame = 0.;

// This thread's processor time in microseconds: the figure that other work on a busy machine leaves alone.
double ThreadMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

void BM_BotsFrame(benchmark::State& state, Bots bots) {
    BotsWorld world(bots);
    if (engine::Log::ErrorCount() > 0) {
        state.SkipWithError("the bots or the game's content reported errors while starting");
        return;
    }
    bench::AllocationScope allocations;
    const double start = ThreadMicros();
    for (auto _ : state)
        world.engine.Tick();
    const double frames = static_cast<double>(state.iterations());
    const double frame = (ThreadMicros() - start) / frames;
    if (bots == Bots::None) baselineFrame = frame;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.Count()) / frames;
    state.counters["bots_us_per_frame"] = bots == Bots::None ? 0. : frame - baselineFrame;
}
BENCHMARK_CAPTURE(BM_BotsFrame, NoBots, Bots::None)
    ->Iterations(measuredFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BotsFrame, FortyBots, Bots::WithoutCones)
    ->Iterations(measuredFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BotsFrame, FortyBotsWithVisionCones, Bots::WithCones)
    ->Iterations(measuredFrames)
    ->Unit(benchmark::kMicrosecond);

// Each world's scene as the game loads it; the mesh is built again and again from its sources.
void BM_WorldNavMeshBuild(benchmark::State& state, const char* world) {
    TestWorld test;
    engine::PhysicsWorld::Install(test.engine);
    PlayerWorld::UseGameContent();
    engine::Resources::InstallSceneSource(test.engine.Scenes());
    if (!test.engine.Scenes().LoadFirstScene(world)) {
        state.SkipWithError("the world's scene did not load");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::NavMesh::Build(test.engine.Scenes().ActiveScene()));
    state.counters["polygons"] = engine::NavMesh::PolygonCount();
}
BENCHMARK_CAPTURE(BM_WorldNavMeshBuild, World1, "World1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorldNavMeshBuild, World2, "World2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorldNavMeshBuild, World3, "World3")->Unit(benchmark::kMillisecond);

}  // namespace
