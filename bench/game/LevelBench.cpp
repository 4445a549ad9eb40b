// The level objects' frame: world 2 (the world with the most level objects) built from its own scene, with
// the game's player placed in its first room, ticked headless (every frame phase but rendering) once its
// objects have settled. Besides the time, it reports the heap allocations of a frame in steady state; the
// level's objects should allocate nothing once running, and the whole frame should stay within 1 ms.
//
// The world is built without the start-up scene ("Main" and its service managers): the gameplay manager is
// there for its presets and to place the player, but never starts a session, so no loading screen or ad
// takes part in the measured frames.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/game/GamePlayerWorld.h"
#include "engine/app/ModuleTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/resources/Resources.h"
#include "extension/RecylableObject.h"
#include "extension/animation/SpinningAnim.h"
#include "extension/animation/YoYoAnimation.h"
#include "game/GameTypes.h"
#include "game/flow/GameplayManagerP.h"
#include "game/level/hazards/FlickeringLights.h"
#include "game/level/hazards/LavaTrap.h"
#include "game/level/hazards/MoveTrap.h"
#include "game/level/platforms/MoveObjectP.h"
#include "game/level/switches/TransformToggler.h"
#include "game/player/triggers/PlayerTriggerArea.h"
#include "game/player/triggers/PlayerTriggerManager.h"
#include "tests/support/TestWorld.h"

namespace {

// Frames run before measuring (10 s of game time): the rooms' objects start, their first cycles run and the
// pools fill.
constexpr int settleFrames = 600;
constexpr int measuredFrames = 2000;

// The game's player and world 2's scene around it.
class World2Level : public GamePlayerWorld {
  public:
    World2Level() {
        engine::Resources::InstallSceneSource(engine.Scenes());
        loaded = engine.Scenes().LoadFirstScene("World2");
        for (int frame = 0; frame < settleFrames; ++frame)
            engine.Tick();
    }

    bool loaded = false;
};

void BM_WorldFrame(benchmark::State& state) {
    World2Level level;
    if (!level.loaded || engine::Log::ErrorCount() > 0) {
        state.SkipWithError("world 2 or the game's content reported errors while loading");
        return;
    }
    bench::AllocationScope allocations;
    for (auto _ : state)
        level.engine.Tick();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.Count()) / frames;
    state.counters["allocs_total"] = static_cast<double>(allocations.Count());
}
BENCHMARK(BM_WorldFrame)->Iterations(measuredFrames)->Unit(benchmark::kMicrosecond);

// One kind of level object, `instances` of it in an otherwise empty scene, so that the frame's time and
// allocations divided by the count read as the cost of one object of that kind.
constexpr int instances = 100;

enum class Kind { MoveObjectP, MoveTrap, FlickeringLights, SpinningAnim, YoYoAnimation, TransformToggler };

// The gates of the toggler benchmark, opened and closed in turn every half second (each move takes 0.4 s).
constexpr int toggleFrames = 30;
std::vector<TransformToggler*> gates;

void AddInstance(Kind kind, int index) {
    const engine::Vector3 at{static_cast<float>(index % 10) * 4.f, 1.f, static_cast<float>(index / 10) * 4.f};
    switch (kind) {
        case Kind::MoveObjectP: {
            // A platform turning to face its way round a closed square of markers, pausing at each.
            auto* platform = TestWorld::Object("Platform", at)->AddComponent<MoveObjectP>();
            for (const engine::Vector3& offset :
                 {engine::Vector3{0.f}, engine::Vector3{3.f, 0.f, 0.f}, engine::Vector3{3.f, 0.f, 3.f},
                  engine::Vector3{0.f, 0.f, 3.f}})
                platform->points.emplace_back(&TestWorld::Object("Marker", at + offset)->transform());
            platform->timeMove = 2.f;
            platform->timeDelay = 0.3f;
            platform->closedPath = true;
            platform->lookAtTarget = true;
            break;
        }
        case Kind::MoveTrap: {
            // A blade running out through three markers and back, with a pause before each run.
            engine::GameObject* blade = TestWorld::Object("Blade", at);
            auto* trap = TestWorld::Object("Trap", at)->AddComponent<MoveTrap>();
            trap->TrapOri = engine::Ref<engine::Transform>(&blade->transform());
            for (const engine::Vector3& offset :
                 {engine::Vector3{0.f}, engine::Vector3{3.f, 0.f, 0.f}, engine::Vector3{3.f, 2.f, 0.f}})
                trap->points.emplace_back(&TestWorld::Object("Marker", at + offset)->transform());
            trap->timeDelay = 0.5f;
            trap->timeMoveClose = 1.4f;
            trap->timeMoveOpen = 0.7f;
            break;
        }
        case Kind::FlickeringLights: {
            engine::GameObject* lamp = TestWorld::Object("Lamp", at);
            auto* light = lamp->AddComponent<engine::Light>();
            auto* flicker = lamp->AddComponent<FlickeringLights>();
            flicker->light = engine::Ref<engine::Light>(light);
            flicker->minTime = 0.1f;
            flicker->maxTime = 0.3f;
            break;
        }
        case Kind::SpinningAnim: {
            auto* spin =
                TestWorld::Object("Spinner", at)->AddComponent<VornExtension::Animation::SpinningAnim>();
            spin->spinY = true;
            spin->timeDo = 2.f;
            break;
        }
        case Kind::YoYoAnimation: {
            auto* yoyo =
                TestWorld::Object("Bobber", at)->AddComponent<VornExtension::Animation::YoYoAnimation>();
            yoyo->distance = 1.f;
            yoyo->timeDo = 0.5f;
            yoyo->useStay = true;
            yoyo->timeStay1 = 0.2f;
            yoyo->timeStay2 = 0.2f;
            break;
        }
        case Kind::TransformToggler: {
            engine::GameObject* frame = TestWorld::Object("Frame", at);
            engine::GameObject* leaf = TestWorld::Child(*frame, "Leaf");
            auto* toggler = frame->AddComponent<TransformToggler>();
            toggler->main = engine::Ref<engine::Transform>(&leaf->transform());
            toggler->timeOpen = 0.4f;
            toggler->closeConfig = TransformConfigs{};
            toggler->openConfig = TransformConfigs{{3.f, 0.f, 0.f}, {0.f, 90.f, 0.f}, {2.f, 2.f, 2.f}};
            gates.push_back(toggler);
            break;
        }
    }
}

void BM_ObjectKind(benchmark::State& state, Kind kind) {
    TestWorld world;
    engine::RegisterModuleTypes();
    RegisterGameTypes();
    gates.clear();
    for (int index = 0; index < instances; ++index)
        AddInstance(kind, index);
    int frameCount = 0;
    world.engine.AddHook(engine::FramePhase::PlatformEvents, [&frameCount] {
        if (++frameCount % toggleFrames != 0) return;
        const bool open = (frameCount / toggleFrames) % 2 == 1;
        for (TransformToggler* gate : gates)
            open ? gate->Open({}) : gate->Close({});
    });
    for (int frame = 0; frame < settleFrames; ++frame)
        world.engine.Tick();
    if (engine::Log::ErrorCount() > 0) {
        state.SkipWithError("the objects reported errors while starting");
        return;
    }
    bench::AllocationScope allocations;
    for (auto _ : state)
        world.engine.Tick();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.Count()) / frames;
    state.counters["allocs_per_object_frame"] = static_cast<double>(allocations.Count()) / frames / instances;
    state.counters["allocs_total"] = static_cast<double>(allocations.Count());
    state.counters["objects"] = instances;
}
BENCHMARK_CAPTURE(BM_ObjectKind, MoveObjectP, Kind::MoveObjectP)
    ->Iterations(measuredFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ObjectKind, MoveTrap, Kind::MoveTrap)
    ->Iterations(measuredFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ObjectKind, FlickeringLights, Kind::FlickeringLights)
    ->Iterations(measuredFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ObjectKind, SpinningAnim, Kind::SpinningAnim)
    ->Iterations(measuredFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ObjectKind, TransformToggler, Kind::TransformToggler)
    ->Iterations(measuredFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ObjectKind, YoYoAnimation, Kind::YoYoAnimation)
    ->Iterations(measuredFrames)
    ->Unit(benchmark::kMicrosecond);

// Lava rooms with the player standing inside every one of them, so that each keeps sending its waves:
// `instances` lava traps whose areas all hold the player, each with three spawn points, a warning and a
// lava piece that go back to their pool after a second. The pieces carry a collider but no hazard, so the
// player lives on.
class LavaRooms : public PlayerWorld {
  public:
    LavaRooms() {
        engine::RegisterModuleTypes();
        RegisterGameTypes();
        AddPlayer();
        auto* triggers = player->gameObject().AddComponent<PlayerTriggerManager>();
        triggers->player = engine::Ref<PlayerP>(player);
        player->triggerManager = engine::Ref<PlayerTriggerManager>(triggers);
        VornExtension::RecylableObject& warning = Template("Warning");
        VornExtension::RecylableObject& piece = Template("LavaPiece");
        piece.gameObject().AddComponent<engine::BoxCollider>()->isTrigger = true;
        for (int index = 0; index < instances; ++index) {
            const engine::Vector3 at{static_cast<float>(index % 10) * 2.f, 0.f,
                                     static_cast<float>(index / 10) * 2.f};
            auto* area = Volume("LavaArea", {0.f, 1.f, 0.f}, {60.f, 2.f, 60.f})
                             ->gameObject()
                             .AddComponent<PlayerTriggerArea>();
            engine::GameObject* room = Object("LavaRoom", at);
            auto* lava = room->AddComponent<LavaTrap>();
            for (int point = 0; point < 3; ++point) {
                engine::GameObject* marker = Child(*room, "Point");
                marker->transform().SetLocalPosition({static_cast<float>(point) - 1.f, 0.f, 0.5f});
                lava->trans.emplace_back(&marker->transform());
            }
            lava->playerTriggerArea = engine::Ref<PlayerTriggerArea>(area);
            lava->_recylableObject = engine::Ref<VornExtension::RecylableObject>(&piece);
            lava->warning = engine::Ref<VornExtension::RecylableObject>(&warning);
        }
        for (int frame = 0; frame < settleFrames; ++frame)
            engine.Tick();
    }

  private:
    // A poolable template, inactive as the templates of prefabs are.
    static VornExtension::RecylableObject& Template(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        auto* recyclable = object->AddComponent<VornExtension::RecylableObject>();
        recyclable->isAutoRecyle = true;
        recyclable->timeAutoRecyle = 1.f;
        return *recyclable;
    }
};

void BM_LavaTrapWithThePlayerInside(benchmark::State& state) {
    LavaRooms rooms;
    if (engine::Log::ErrorCount() > 0) {
        state.SkipWithError("the lava rooms reported errors while starting");
        return;
    }
    bench::AllocationScope allocations;
    for (auto _ : state)
        rooms.engine.Tick();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.Count()) / frames;
    state.counters["allocs_per_object_frame"] = static_cast<double>(allocations.Count()) / frames / instances;
    state.counters["allocs_total"] = static_cast<double>(allocations.Count());
    state.counters["objects"] = instances;
}
BENCHMARK(BM_LavaTrapWithThePlayerInside)->Iterations(measuredFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
