// roomrun: the game's executable. Reads the command line, then hands the run to engine::GameApp.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "api/ApiTypes.h"
#include "app/ServiceRouting.h"
#include "engine/app/AppOptions.h"
#include "engine/app/GameApp.h"
#include "engine/app/StopSignal.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "extension/GameExtensions.h"
#include "game/GameTypes.h"
#include "game/flow/FlowRuntime.h"
#include "game/flow/WorldLoader.h"
#include "game/player/movement/PlayerRuntime.h"
#include "sdk/SdkServices.h"

namespace {

// The repository's content folder; next to the executable's folder when the build tree has moved.
std::filesystem::path DefaultContentDir(const char* argv0) {
    std::error_code ec;
    const std::filesystem::path built{ROOMRUN_CONTENT_DIR};
    if (std::filesystem::is_directory(built, ec)) return built;
    const std::filesystem::path executable = std::filesystem::canonical("/proc/self/exe", ec);
    const std::filesystem::path base =
        ec ? std::filesystem::path(argv0).parent_path() : executable.parent_path();
    return base.parent_path() / "content";
}

}  // namespace

int main(int argc, char** argv) {
    // First of all: reading the options may wait on a pipe (--config), and a stop must end that wait too.
    engine::StopSignal::Install();
    const std::vector<std::string> args(argv, argv + argc);
    const engine::AppOptionsResult parsed =
        engine::AppOptions::Parse(args, {DefaultContentDir(argv[0]), engine::AppOptions::DefaultDataDir()});
    if (!parsed.options) {
        if (parsed.exitCode == engine::ExitCode::Ok) {
            std::fputs(parsed.message.c_str(), stdout);
        } else {
            std::fprintf(stderr, "roomrun: %s\nRun with --help for the options.\n", parsed.message.c_str());
        }
        return static_cast<int>(parsed.exitCode);
    }

    engine::Log::SetEcho(true);

    engine::GameApp app(*parsed.options);
    // The layers above the engine: their content types before the first scene, the start-of-game set-up
    // once "Main" is built.
    app.AddStartupStep(engine::GameApp::StartupPhase::BeforeFirstScene, &RegisterGameTypes);
    app.AddStartupStep(engine::GameApp::StartupPhase::BeforeFirstScene, &API::RegisterApiTypes);
    app.AddStartupStep(engine::GameApp::StartupPhase::BeforeFirstScene, &RegisterFlowRuntime);
    app.AddStartupStep(engine::GameApp::StartupPhase::BeforeFirstScene, &RegisterPlayerRuntime);
    app.AddStartupStep(engine::GameApp::StartupPhase::BeforeFirstScene,
                       [&app] { sdk::SdkServices::Install(engine::Engine::Current(), app.Options()); });
    app.AddStartupStep(engine::GameApp::StartupPhase::BeforeFirstScene, &RouteGameServices);
    if (!parsed.options->startScene.empty())
        app.AddStartupStep(engine::GameApp::StartupPhase::BeforeFirstScene,
                           [&app] { WorldLoader::SetStartScene(app.Options().startScene); });
    app.AddStartupStep(engine::GameApp::StartupPhase::AfterFirstScene,
                       &VornExtension::GameExtensions::OnGameStart);
    return static_cast<int>(app.Run());
}
