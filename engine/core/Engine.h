#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/ComponentLifecycle.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace engine {

class GameObject;
class Component;

struct EngineSettings {
    bool headless = true;          // virtual real clock, no window, no audio device
    int fps = 60;                  // headless frame rate: each frame advances real time by 1/fps seconds
    double fixedDeltaTime = 0.02;  // physics step, game seconds
    uint64_t seed = 0;             // global random generator seed
};

// Where the modules hook into a frame. A frame runs, in order:
//   PlatformEvents hooks -> fixed steps (FixedUpdate, then FixedStep hooks: physics, triggers) ->
//   Update -> routines -> Tweens hooks -> LateUpdate -> Render hooks -> EndOfFrame hooks ->
//   deferred destruction -> scene loads and posted completions.
enum class FramePhase { PlatformEvents, FixedStep, Tweens, Render, EndOfFrame };

// One running engine. Only one exists at a time; its destructor destroys every scene object and resets
// every static of the engine and the game, so the next instance starts clean.
class Engine {
  public:
    explicit Engine(EngineSettings settings = {});
    Engine(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static bool Exists();

    const EngineSettings& Settings() const { return settings_; }
    SceneManager& Scenes() { return *scenes_; }
    RoutineScheduler& Routines() { return *routines_; }
    ComponentLifecycle& Lifecycle() { return *lifecycle_; }

    // Hooks run in ascending `order`, then in the order they were added. Returns an id for RemoveHook.
    int AddHook(FramePhase phase, std::function<void()> hook, int order = 0);
    void RemoveHook(int id);

    // One frame. Headless: the virtual clock advances by 1/fps. Windowed: by the measured real seconds.
    void Tick();
    void Tick(double realSeconds);
    void RunFrames(long long count);

    // Runs `work` on the main thread at the end of the current frame. Safe from any thread.
    void Post(std::function<void()> work);

    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);

    // Broadcasts to every component of every loaded scene.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

  private:
    struct Hook {
        int id;
        FramePhase phase;
        int order;
        std::function<void()> run;
    };
    void RunHooks(FramePhase phase);
    void RunFixedSteps();
    void DestroyPending();
    void RunPosted();
    template <class F>
    void ForEachComponent(F&& call);

    EngineSettings settings_;
    std::unique_ptr<ComponentLifecycle> lifecycle_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<Hook> hooks_;
    int lastHookId_ = 0;
    double fixedAccumulator_ = 0;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void()>> running_;
    bool quitRequested_ = false;
};

}  // namespace engine
