#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "extension/Singleton.h"

class WorldDataP;

// Swaps world scenes while the player and the managers of the first scene stay. The player is inactive
// from the start of a load until it ends; the new scene's checkpoint manager places it meanwhile.
class WorldLoader : public VornExtension::Singleton<WorldLoader> {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "WorldLoader"; }

    // Raised at the end of every load.
    static engine::StaticEvent<> OnLoadedNewWorld;

    // False until the first load has completed.
    bool IsInitialized() const { return isInitialized; }
    // The world being loaded or last loaded; null before the first load.
    const std::shared_ptr<WorldDataP>& CurrentWorld() const { return currentWorld; }

    // Starts loading `world`; `finish` (may be empty) runs once the new scene has placed the player.
    void LoadWorld(std::shared_ptr<WorldDataP> world, std::function<void()> finish);
    // The loading routine itself: 1 s of real time, the scene load, 1 more second.
    engine::Routine IELoadWorld(std::shared_ptr<WorldDataP> world, std::function<void()> finish);
    // The next load shows the scene `name` in place of its world's (a developer's tool scene, such as the
    // bot preview, started from the command line); the world still counts as loaded.
    static void SetStartScene(std::string name);

  private:
    bool isInitialized = false;
    std::shared_ptr<WorldDataP> currentWorld;
};
