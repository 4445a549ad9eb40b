#include "engine/nav/NavigationSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Subscription.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/internal/NavAgents.h"

namespace engine {

namespace {
// A second install would move every agent twice a frame.
Static<bool> installed{false};
// Engine shutdown drops the callback with the event's others; the next install takes a new one.
Subscription sceneLoaded;
}  // namespace

void NavigationSystem::Install(Engine& engine) {
    if (*installed) return;
    installed = true;
    sceneLoaded = SceneManager::OnSceneLoaded.Add([](Scene& scene) { NavMesh::Build(scene); });
    engine.AddHook(
        FramePhase::Tweens, [] { NavAgents::Step(Time::DeltaTime()); }, kAgentOrder);
}

}  // namespace engine
