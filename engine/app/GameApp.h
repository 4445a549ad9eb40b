#pragma once
#include <functional>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/app/ExitCode.h"

namespace engine {

// One run of the game: opens the data folder (log, preferences store), starts the engine with its
// modules, loads the first scene "Main" and runs frames until the frame or time limit, a `quit` in the
// input script, Engine::Quit() or RequestStop(); then writes the state file.
class GameApp {
  public:
    enum class StartupPhase {
        BeforeFirstScene,  // the engine and its modules are up: register types, script actions, state
                           // providers
        AfterFirstScene,   // "Main" is built: the start-of-game set-up
    };

    explicit GameApp(AppOptions options);
    GameApp(const GameApp&) = delete;
    ~GameApp();

    // Set-up of the layers above the engine, run in the order added within each phase.
    void AddStartupStep(StartupPhase phase, std::function<void()> step);

    ExitCode Run();

    const AppOptions& Options() const { return options_; }
    // The app whose Run is under way, or null.
    static GameApp* Current();
    // Ends the run after the frame under way (StopSignal::Request). Safe from a signal handler.
    static void RequestStop();

  private:
    ExitCode RunEngine();
    void RunSteps(StartupPhase phase);

    AppOptions options_;
    std::vector<std::pair<StartupPhase, std::function<void()>>> steps_;
};

}  // namespace engine
