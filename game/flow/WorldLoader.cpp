/*
 * Runs a world change as one coroutine: LoadWorld starts IELoadWorld, which switches the player
 * off, waits, loads the scene, checks the result, waits again and switches the player back on.
 * currentWorld changes at the start and is put back if the scene does not arrive. isInitialized
 * separates the first load from later ones, since only later ones handle LoadWorldGUI. Listeners
 * are told last, when the state is already final.
 */
#include "game/flow/WorldLoader.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/resources/TypeRegistry.h"
#include "game/data/WorldDataP.h"
#include "game/flow/GameplayManagerP.h"
#include "game/flow/Services.h"
#include "game/player/PlayerP.h"

engine::StaticEvent<> WorldLoader::OnLoadedNewWorld;

namespace {

constexpr float LoadWait = 1.f;  // real seconds before and after the scene load

// Scene name that replaces the world's own for one load; empty means no replacement.
engine::Static<std::string> startScene;

engine::Ref<PlayerP> FindPlayer() {
    GameplayManagerP* gameplay = GameplayManagerP::Ins();
    return engine::Ref<PlayerP>(gameplay ? gameplay->Player() : nullptr);
}

void SetPlayerActivated(const engine::Ref<PlayerP>& player, bool activated) {
    if (player) player->SetIsActivated(activated);
}

}  // namespace

void WorldLoader::SetStartScene(std::string name) {
    *startScene = std::move(name);
}

void WorldLoader::LoadWorld(std::shared_ptr<WorldDataP> world, std::function<void()> finish) {
    StartRoutine(IELoadWorld(std::move(world), std::move(finish)));
}

engine::Routine WorldLoader::IELoadWorld(std::shared_ptr<WorldDataP> world, std::function<void()> finish) {
    // Returns before any state changes, so the current world and a pending start scene are kept;
    // `finish` is not called.
    if (!world) {
        engine::Log::Error("WorldLoader.LoadWorld: no world was given; check the world catalogue's entries");
        co_return;
    }
    engine::Log::Info("Load World: " + world->ID);
    // Kept so that a failed load can restore it, because currentWorld already names the new world
    // during the waits.
    const std::shared_ptr<WorldDataP> previousWorld = currentWorld;
    currentWorld = world;
    const engine::Ref<PlayerP> player = FindPlayer();
    SetPlayerActivated(player, false);
    // Out of any world object it rides, so the player survives the scene change.
    if (GameplayManagerP* gameplay = GameplayManagerP::Ins()) gameplay->ResetPlayerParent();
    if (isInitialized) Services::OpenScreen("LoadWorldGUI");

    co_await engine::WaitForSecondsRealtime{LoadWait};
    // Taking the name also empties it, so the replacement serves one load: with "Preview" set,
    // this load opens "Preview" and the next one opens its world's Name again.
    std::string sceneName = std::exchange(*startScene, std::string{});
    if (sceneName.empty()) sceneName = world->Name;
    const engine::AsyncOperation load = engine::Engine::Current().Scenes().LoadSceneAsync(sceneName);
    co_await load;
    const engine::Scene* scene = engine::Engine::Current().Scenes().WorldScene();
    // Success is judged by which world scene is present afterwards; load.Error() only supplies the
    // text of the message.
    if (!scene || scene->Name() != sceneName) {
        // The previous world (if any) is still there: give the player back to it.
        engine::Log::Error(fmt::format(
            "WorldLoader: the world '{}' ({}) names the scene '{}', which could not be loaded ({}); the "
            "world stays as it was. Set the world's Name to a scene under scenes/",
            world->ID, world->Path(), sceneName, load.Error()));
        currentWorld = previousWorld;
        if (isInitialized) {
            SetPlayerActivated(player, true);
            Services::CloseScreen("LoadWorldGUI");
        }
        co_return;
    }

    co_await engine::WaitForSecondsRealtime{LoadWait};
    SetPlayerActivated(player, true);
    if (isInitialized) Services::CloseScreen("LoadWorldGUI");
    // Set after the close check above, so the first load neither opens nor closes LoadWorldGUI,
    // and before the callbacks below, so they already see IsInitialized() as true.
    isInitialized = true;
    if (finish) finish();
    OnLoadedNewWorld.Invoke();
    Services::ReportWorldLoaded(world->ID);
    engine::Log::Info("loaded world");
}

void WorldLoader::RegisterType() {
    engine::TypeRegistry::Component<WorldLoader>("WorldLoader");
}
