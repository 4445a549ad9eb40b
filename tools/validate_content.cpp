// Checks a content folder: every data asset, prefab and scene, and every reference in them, that each
// autopilot route fits the room beside it, and that the bots of every level scene stand and walk on its
// navigation mesh. Prints each problem and exits with 1
// when there is any, so a broken content change fails the build's tests.
//     validate_content content
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>
#include <vector>

#include "api/ApiTypes.h"
#include "engine/app/ModuleTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/ContentValidator.h"
#include "engine/resources/Resources.h"
#include "game/GameTypes.h"
#include "game/autopilot/AutopilotRouteCheck.h"
#include "game/bots/framework/BotPlacement.h"

namespace {

// The engine's modules, then the layers above it: the same as the game's executable.
constexpr void (*kRegistrations[])() = {
    &engine::RegisterModuleTypes,
    &RegisterGameTypes,
    &API::RegisterApiTypes,
};

void RegisterAll() {
    for (auto registration : kRegistrations)
        registration();
}

// Each level scene of the build list (all but the first, which holds the managers) is loaded in an engine
// of its own, as the game loads a world, and its navigation mesh built; then its bots are checked.
int CheckBotPlacement(const std::string& root, const std::vector<std::string>& scenes) {
    int problems = 0;
    for (size_t i = 1; i < scenes.size(); ++i) {
        engine::Engine engine;
        engine::PhysicsWorld::Install(engine);
        RegisterAll();
        engine::Resources::SetRoot(root);
        engine::Resources::InstallSceneSource(engine.Scenes());
        // A scene that does not build was reported by the file checks.
        if (!engine.Scenes().LoadFirstScene(scenes[i])) continue;
        engine::NavMesh::Build(engine.Scenes().ActiveScene());
        problems +=
            BotPlacement::ReportOffMesh(engine.Scenes().ActiveScene(), "scenes/" + scenes[i] + ".json");
    }
    return problems;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Loads every file of a content folder with every reference in it and reports each problem"};
    std::string root;
    app.add_option("content-root", root, "the content folder (the resource catalogue's root)")->required();
    CLI11_PARSE(app, argc, argv);

    engine::ContentValidator::Summary summary;
    std::vector<std::string> scenes;
    {
        engine::Engine engine;
        RegisterAll();
        engine::Resources::SetRoot(root);
        summary = engine::ContentValidator::Run();
        // What the loader cannot know of a route: the room beside it and the objects in that room.
        summary.problems += AutopilotRouteCheck::Run();
        scenes = engine::Resources::LoadBuildScenes();
    }
    summary.problems += CheckBotPlacement(root, scenes);
    if (summary.problems > 0) {
        std::printf("validate_content: %d problem%s in %s (%d files)\n", summary.problems,
                    summary.problems == 1 ? "" : "s", root.c_str(), summary.files);
        return 1;
    }
    std::printf("validate_content: %s: %d files, no problems\n", root.c_str(), summary.files);
    return 0;
}
