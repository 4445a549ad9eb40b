// Drawing the game's worlds in a window: for each world, its densest room (the one whose view from its
// checkpoint takes the most draw calls) drawn for a few hundred frames at 1280 × 720 with the play controls
// over it, at the default render scale and at full scale, and with a pausing screen (the room cleared) open.
// Reports the frame time, draw calls, triangles, the processor time of all threads a frame, and the ratio to
// an empty frame (a clear and a swap, timed in the same run), which is the figure to compare: software GL's
// absolute times follow whatever else the machine runs. Needs a display; bench/run says how to run it under
// Xvfb on two cores.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiSystem.h"
#include "game/flow/GameConfigsP.h"
#include "game/flow/GameplayManagerP.h"
#include "game/player/input/InputManagerP.h"
#include "game/player/movement/PlayerMoveConfigsP.h"
#include "tests/game/player/support/PlayerWorld.h"

namespace {

constexpr int measuredFrames = 300;
constexpr int emptyFrames = 200;
// Where the camera looks from, behind and above a room's checkpoint, down the course (+Z).
const engine::Vector3 cameraOffset{0.f, 2.5f, -3.f};
constexpr float cameraPitch = 15.f;

// Seconds of processor time used so far by every thread of the process: the game's and the software
// rasteriser's. Less swayed than the wall clock by what else the machine runs, and on two cores the frame
// holds 60 a second only if this stays under two cores' worth of a frame.
double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Real seconds a frame of a window that only clears and swaps (with no camera, the window is cleared).
double EmptyFrameSeconds() {
    engine::Engine engine;
    engine::RenderSystem::Install(engine);
    for (int i = 0; i < 10; ++i) {
        engine.Tick();
        engine::Window::Swap();
    }
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < emptyFrames; ++i) {
        engine.Tick();
        engine::Window::Swap();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / emptyFrames;
}

// A world scene with the game's player in its first room and the play controls on the screen, as the
// level benchmark builds it, seen by a camera of its own.
class DrawnWorld : public PlayerWorld {
  public:
    explicit DrawnWorld(const std::string& scene) {
        UseGameContent();
        engine::Resources::InstallSceneSource(engine.Scenes());
        engine::RenderSystem::Install(engine);
        engine::UiSystem::Install(engine);
        configs = engine::Resources::LoadAsset<PlayerMoveConfigsP>("Datas/PlayerMoveConfigs");
        engine::GameObject::Create("InputManager")->AddComponent<InputManagerP>();
        auto* gameplay = engine::GameObject::Create("GameplayManager")->AddComponent<GameplayManagerP>();
        gameplay->configs = engine::Resources::LoadAsset<GameConfigsP>("Datas/GameConfigs");
        gameplay->SetEnabled(false);
        AddPlayer(&gameplay->transform());
        gameplay->player = engine::Ref<PlayerP>(player);
        engine::GameObject* cameraObject = engine::GameObject::Create("Bench Camera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        cameraObject->AddComponent<engine::Camera>();
        camera = &cameraObject->transform();
        if (engine::GameObject* controls = engine::Resources::LoadPrefab("GUI/PlayGUIP"))
            engine::Instantiate(*controls);
        loaded = engine.Scenes().LoadFirstScene(scene);
        engine.Tick();
    }

    // The checkpoint of room `number` (from 1), or null past the last room.
    engine::Transform* Checkpoint(int number) const {
        engine::GameObject* level = engine::GameObject::Find("Level");
        return level ? level->transform().Find("Room" + std::to_string(number) + "/CheckPoint") : nullptr;
    }

    void LookFrom(const engine::Transform& checkpoint) {
        camera->SetPosition(checkpoint.Position() + cameraOffset);
        camera->SetEulerAngles({cameraPitch, 0.f, 0.f});
    }

    void DrawFrame() {
        engine.Tick();
        engine::Window::Swap();
    }

    // Looks from the room whose view takes the most draw calls; its number.
    int LookFromDensestRoom() {
        int densest = 0, mostCalls = -1;
        for (int room = 1; engine::Transform* checkpoint = Checkpoint(room); ++room) {
            LookFrom(*checkpoint);
            DrawFrame();
            DrawFrame();
            if (engine::RenderStats::LastFrame().drawCalls > mostCalls) {
                mostCalls = engine::RenderStats::LastFrame().drawCalls;
                densest = room;
            }
        }
        if (densest > 0) LookFrom(*Checkpoint(densest));
        return densest;
    }

    void ShowPausingScreen() {
        if (engine::GameObject* screen = engine::Resources::LoadPrefab("GUI/CheckPointGUI"))
            engine::Instantiate(*screen);
    }

    bool loaded = false;
    engine::Transform* camera = nullptr;
};

void BM_DrawDensestRoom(benchmark::State& state, const char* scene, float renderScale, bool paused) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run under xvfb-run (see bench/run)");
        return;
    }
    engine::WindowOptions options{.vsync = false};
    options.renderScale = renderScale > 0.f ? renderScale : engine::WindowOptions::kDefaultRenderScale;
    if (!engine::Window::Create(options)) {
        state.SkipWithError("the window did not open (see the log)");
        return;
    }
    const double empty = EmptyFrameSeconds();
    {
        DrawnWorld world(scene);
        const int room = world.loaded ? world.LookFromDensestRoom() : 0;
        if (room == 0 || engine::Log::ErrorCount() > 0) {
            state.SkipWithError("the world or the game's content reported errors while loading");
        } else {
            // A pausing screen over the room, as when it is cleared: a full-window dim and a large panel.
            if (paused) world.ShowPausingScreen();
            for (int i = 0; i < 30; ++i)
                world.DrawFrame();
            double drawCalls = 0.0, triangles = 0.0;
            const auto start = std::chrono::steady_clock::now();
            const double processStart = ProcessSeconds();
            for (auto _ : state) {
                world.DrawFrame();
                drawCalls += engine::RenderStats::LastFrame().drawCalls;
                triangles += static_cast<double>(engine::RenderStats::LastFrame().triangles);
            }
            const double frames = static_cast<double>(state.iterations());
            const double frame =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
            state.counters["cpu_ms_all_threads"] = (ProcessSeconds() - processStart) * 1000.0 / frames;
            state.counters["room"] = room;
            state.counters["draw_calls"] = drawCalls / frames;
            state.counters["triangles"] = triangles / frames;
            state.counters["empty_frame_ms"] = empty * 1000.0;
            state.counters["ratio_to_empty"] = frame / empty;
        }
    }
    engine::Window::Destroy();
}
BENCHMARK_CAPTURE(BM_DrawDensestRoom, World1, "World1", 0.f, false)
    ->Iterations(measuredFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawDensestRoom, World2, "World2", 0.f, false)
    ->Iterations(measuredFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawDensestRoom, World3, "World3", 0.f, false)
    ->Iterations(measuredFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawDensestRoom, World1Paused, "World1", 0.f, true)
    ->Iterations(measuredFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawDensestRoom, World2Paused, "World2", 0.f, true)
    ->Iterations(measuredFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawDensestRoom, World3Paused, "World3", 0.f, true)
    ->Iterations(measuredFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawDensestRoom, World1FullScale, "World1", 1.f, false)
    ->Iterations(measuredFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawDensestRoom, World2FullScale, "World2", 1.f, false)
    ->Iterations(measuredFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
