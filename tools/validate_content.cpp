// Checks a content folder: every data asset, prefab and scene, and every reference in them. Prints each
// problem and exits with 1 when there is any, so a broken content change fails the build's tests.
//     validate_content content
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "api/ApiTypes.h"
#include "engine/app/ModuleTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/ContentValidator.h"
#include "engine/resources/Resources.h"
#include "game/GameTypes.h"
#include "game/autopilot/AutopilotRouteCheck.h"

namespace {

// The engine's modules, then the layers above it: the same as the game's executable.
constexpr void (*kRegistrations[])() = {
    &engine::RegisterModuleTypes,
    &RegisterGameTypes,
    &API::RegisterApiTypes,
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Loads every file of a content folder with every reference in it and reports each problem"};
    std::string root;
    app.add_option("content-root", root, "the content folder (the resource catalogue's root)")->required();
    CLI11_PARSE(app, argc, argv);

    engine::Engine engine;
    for (auto registration : kRegistrations)
        registration();
    engine::Resources::SetRoot(root);
    engine::ContentValidator::Summary summary = engine::ContentValidator::Run();
    // What the loader cannot know of a route: the room beside it and the objects in that room.
    summary.problems += AutopilotRouteCheck::Run();
    if (summary.problems > 0) {
        std::printf("validate_content: %d problem%s in %s (%d files)\n", summary.problems,
                    summary.problems == 1 ? "" : "s", root.c_str(), summary.files);
        return 1;
    }
    std::printf("validate_content: %s: %d files, no problems\n", root.c_str(), summary.files);
    return 0;
}
