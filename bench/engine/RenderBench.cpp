// Rendering cost: a frame of 500 lit boxes at 1280 × 720. Needs a display (run bench/run under
// xvfb-run -a -s "-screen 0 1280x720x24" on a machine without one); skipped otherwise.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace {

// Ticks an engine that holds a camera, a light and a grid of mesh objects, and swaps the window
// after each tick, so one iteration is one presented frame. The window must open before the engine
// and its render system are set up, and the inner block destroys the engine before the window is
// closed. Without a display or a window the run is reported as skipped.
void BM_RenderFrame500LitObjects(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run under xvfb-run -a -s \"-screen 0 1280x720x24\" bench/run");
        return;
    }
    // With vsync on, the swap would wait for the display and the result would show its refresh
    // interval.
    if (!engine::Window::Create(engine::WindowOptions{.vsync = false})) {
        state.SkipWithError("the window did not open (see the log)");
        return;
    }
    {
        engine::Engine engine;
        engine::RenderSystem::Install(engine);
        engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        cameraObject->transform().SetPosition({0.f, 12.f, -30.f});
        cameraObject->transform().SetEulerAngles({20.f, 0.f, 0.f});
        cameraObject->AddComponent<engine::Camera>();
        engine::GameObject::Create("Sun")->AddComponent<engine::Light>()->transform().SetEulerAngles(
            {50.f, 30.f, 0.f});
        const engine::PrimitiveType shapes[] = {engine::PrimitiveType::Box, engine::PrimitiveType::Sphere,
                                                engine::PrimitiveType::Cylinder};
        std::shared_ptr<engine::Material> materials[4];
        for (int m = 0; m < 4; ++m) {
            materials[m] = std::make_shared<engine::Material>();
            // The factors keep the channels between 0 and 1: the last material, m = 3, has red 0.9
            // and green 0.35.
            materials[m]->color = {0.3f + 0.2f * m, 0.8f - 0.15f * m, 0.5f, 1.f};
        }
        for (int i = 0; i < 500; ++i) {
            engine::GameObject* object = engine::GameObject::Create("Object");
            // 25 columns run from x = -18 to 18 and 20 rows from z = 0 to 28.5.
            object->transform().SetPosition(
                {static_cast<float>(i % 25 - 12) * 1.5f, 0.f, static_cast<float>(i / 25) * 1.5f});
            // Three shapes and four materials share no factor, so all 12 combinations occur and
            // neighbours in a row differ in both.
            object->AddComponent<engine::MeshFilter>()->primitive = shapes[i % 3];
            object->AddComponent<engine::MeshRenderer>()->material = materials[i % 4];
        }
        // The first frames are drawn and swapped untimed, so one-time set-up isn't counted.
        for (int i = 0; i < 3; ++i) {
            engine.Tick();
            engine::Window::Swap();
        }
        bench::AllocationScope allocations;
        for (auto _ : state) {
            engine.Tick();
            engine::Window::Swap();
        }
        state.counters["allocs_per_frame"] =
            static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
    }
    engine::Window::Destroy();
}
BENCHMARK(BM_RenderFrame500LitObjects)->Unit(benchmark::kMillisecond);

}  // namespace
