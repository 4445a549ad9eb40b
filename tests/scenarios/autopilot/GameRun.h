/*
 * Builds a GameApp from the given options, queues the game's registration and service steps
 * followed by the caller's optional hooks, then runs it and hands back the exit code. Tests set up
 * observers in the first hook and start a pilot or recorder in the second.
 */
#pragma once
#include <functional>

#include "api/ApiTypes.h"
#include "app/ServiceRouting.h"
#include "engine/app/GameApp.h"
#include "engine/core/Engine.h"
#include "extension/GameExtensions.h"
#include "game/GameTypes.h"
#include "game/flow/FlowRuntime.h"
#include "game/player/movement/PlayerRuntime.h"
#include "sdk/SdkServices.h"

// Runs the whole game in this process as the executable sets it up, with a test's own steps after the
// game's in each start-up phase.
inline engine::ExitCode RunGame(const engine::AppOptions& options,
                                const std::function<void()>& beforeFirstScene,
                                const std::function<void()>& afterFirstScene) {
    // Each call builds its own app, so one test can play several sessions in turn, such as a
    // recording and its replay.
    engine::GameApp app(options);
    using Phase = engine::GameApp::StartupPhase;
    app.AddStartupStep(Phase::BeforeFirstScene, &RegisterGameTypes);
    app.AddStartupStep(Phase::BeforeFirstScene, &API::RegisterApiTypes);
    app.AddStartupStep(Phase::BeforeFirstScene, &RegisterFlowRuntime);
    app.AddStartupStep(Phase::BeforeFirstScene, &RegisterPlayerRuntime);
    // Capturing app by reference holds because the steps run inside Run, while this local is still
    // alive.
    app.AddStartupStep(Phase::BeforeFirstScene,
                       [&app] { sdk::SdkServices::Install(engine::Engine::Current(), app.Options()); });
    app.AddStartupStep(Phase::BeforeFirstScene, &RouteGameServices);
    if (beforeFirstScene) app.AddStartupStep(Phase::BeforeFirstScene, beforeFirstScene);
    app.AddStartupStep(Phase::AfterFirstScene, &VornExtension::GameExtensions::OnGameStart);
    if (afterFirstScene) app.AddStartupStep(Phase::AfterFirstScene, afterFirstScene);
    return app.Run();
}
