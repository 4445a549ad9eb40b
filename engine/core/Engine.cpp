/*
 * Owns one running engine and steps it frame by frame. The constructor publishes the instance
 * through a global pointer and sets up the clock, random state, lifecycle, routines and scenes;
 * the destructor takes them down in a deliberate order. Each Tick runs a fixed sequence of hooks,
 * physics steps, component updates and routines, then carries out the work put off during the
 * frame: destruction, list compaction, scene loads and posted calls.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
Engine* current = nullptr;
}

Engine::Engine(EngineSettings settings) : settings_(settings) {
    ENGINE_ASSERT(!current, "a second engine is made while one runs");
    current = this;
    // The run's log is made first, so it is reset last: what other statics log as they go still counts in
    // this run and reaches its log file.
    Log::ErrorCount();
    Time::Clock& clock = Time::Internal();
    clock = Time::Clock{};
    clock.fixedDeltaTime = settings_.fixedDeltaTime;
    Random::InitState(settings_.seed);
    lifecycle_ = std::make_unique<ComponentLifecycle>();
    routines_ = std::make_unique<RoutineScheduler>();
    scenes_ = std::make_unique<SceneManager>();
}

Engine::~Engine() {
    // Components hear about the quit while their scenes are still there. The scenes are emptied
    // next, before routines and lifecycle go, because destroying a component stops its routines
    // and leaves the update list through Current(); the pointer is therefore cleared last.
    SendApplicationQuit();
    scenes_->DestroyAll();
    routines_.reset();
    hooks_.clear();
    posted_.clear();
    scenes_.reset();
    lifecycle_.reset();
    StaticReset::ResetAll();
    current = nullptr;
}

Engine& Engine::Current() {
    ENGINE_ASSERT(current, "no engine is running");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

int Engine::AddHook(FramePhase phase, std::function<void()> hook, int order) {
    const int id = ++lastHookId_;
    Hook entry{id, phase, order, std::move(hook)};
    // Hooks stay sorted by phase, then order. upper_bound places a new hook after its equals, so
    // ties run in the order they were added.
    const auto at = std::upper_bound(hooks_.begin(), hooks_.end(), entry, [](const Hook& a, const Hook& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    hooks_.insert(at, std::move(entry));
    return id;
}

void Engine::RemoveHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Engine::RunHooks(FramePhase phase) {
    for (size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].phase == phase) hooks_[i].run();
}

void Engine::Tick() {
    // At 60 fps a frame is 1/60 s; the max avoids dividing by zero or a negative rate.
    Tick(1.0 / std::max(1, settings_.fps));
}

void Engine::Tick(double realSeconds) {
    Time::Clock& clock = Time::Internal();
    clock.BeginFrame(realSeconds);
    RunHooks(FramePhase::PlatformEvents);
    RunFixedSteps();
    lifecycle_->RunPendingStarts();
    lifecycle_->RunUpdates();
    routines_->ResumeReady();
    RunHooks(FramePhase::Tweens);
    lifecycle_->RunLateUpdates();
    RunHooks(FramePhase::Render);
    RunHooks(FramePhase::EndOfFrame);
    // Destruction waits until the updates and hooks of the frame are over, and Compact follows so
    // the holes it leaves are closed before the next frame.
    DestroyPending();
    lifecycle_->Compact();
    scenes_->ProcessPendingLoads();
    RunPosted();
    clock.EndFrame();
}

void Engine::RunFrames(long long count) {
    // The flag is tested between frames, so a quit requested during a frame lets that frame
    // finish.
    for (long long i = 0; i < count && !quitRequested_; ++i)
        Tick();
}

void Engine::RunFixedSteps() {
    Time::Clock& clock = Time::Internal();
    // The remainder carries over: with a 0.02 s step, a 0.05 s frame runs two steps and leaves
    // 0.01 s for later frames.
    fixedAccumulator_ += clock.deltaTime;
    // A tiny tolerance keeps 50 steps per game second exact despite rounding.
    while (fixedAccumulator_ + 1e-9 >= clock.fixedDeltaTime && clock.fixedDeltaTime > 0) {
        fixedAccumulator_ -= clock.fixedDeltaTime;
        clock.fixedTime += clock.fixedDeltaTime;
        clock.inFixedStep = true;
        lifecycle_->RunPendingStarts();
        lifecycle_->RunFixedUpdates();
        RunHooks(FramePhase::FixedStep);
        clock.inFixedStep = false;
    }
}

void Engine::Post(std::function<void()> work) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(work));
}

void Engine::RunPosted() {
    {
        std::lock_guard lock(postedMutex_);
        // Swapping under the lock and running outside it lets work call Post without deadlock;
        // what it posts runs on the next frame.
        running_.swap(posted_);
    }
    for (auto& work : running_)
        work();
    running_.clear();
}

void Engine::QueueDestroy(GameObject* object) {
    // Marked at once although it is destroyed later, in DestroyPending. The object must not be
    // null.
    object->destroying_ = true;
    destroyObjects_.emplace_back(object);
}

void Engine::QueueDestroy(Component* component) {
    destroyComponents_.emplace_back(component);
}

void Engine::DestroyPending() {
    // OnDestroy hooks may destroy more; keep going until nothing is queued.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // The queue is moved out first, because hooks run below may add to it while this loop is
        // iterating.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            GameObject& owner = c->gameObject();
            ComponentLifecycle::Destroy(*c);
            // Dropping the owner's unique_ptr frees the component, so its hooks must have finished
            // by now.
            std::erase_if(owner.components_,
                          [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects)
            if (GameObject* o = ref.Get()) GameObject::DestroyNow(o);
    }
}

template <class F>
void Engine::ForEachComponent(F&& call) {
    // References are collected before any call, since a hook may create or destroy components.
    // Each is looked up again just before its turn, so one that has gone or been disabled
    // meanwhile is skipped.
    std::vector<Ref<Component>> all;
    scenes_->ForEachScene([&](Scene& scene) {
        for (GameObject* root : scene.RootObjects())
            for (Component* c : root->GetComponentsInChildren<Component>(true))
                all.emplace_back(c);
    });
    for (auto& ref : all)
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) call(*c);
}

void Engine::SendApplicationPause(bool paused) {
    ForEachComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
    ForEachComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::SendApplicationQuit() {
    ForEachComponent([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
