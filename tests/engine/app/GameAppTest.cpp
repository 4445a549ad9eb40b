/*
 * Whole runs of GameApp are started here without a window and judged by what they leave behind:
 * the exit code, the state report, the files in the data folder and the logged errors. Options
 * sets up a run, a test may add startup steps before calling Run, and State reads the report
 * afterwards. The steps run around the loading of the first scene, which is where the tests
 * register report providers, script checks and engine hooks. Runs that fail must end with their
 * own exit code, and those stopped by the input script must leave no state report.
 */
#include "engine/app/GameApp.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/InputScriptActions.h"
#include "engine/app/StateReport.h"
#include "engine/app/StateWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/engine/app/TempFolder.h"
#include "tests/support/LogCapture.h"

using engine::AppOptions;
using engine::ExitCode;
using engine::GameApp;

namespace {

// Whole headless runs over the repository's content, each with its own data folder.
class GameAppTest : public ::testing::Test {
  protected:
    // Sets no limit on the run, so a test has to add frames, seconds or something that quits
    // before it calls Run.
    AppOptions Options() const {
        AppOptions options;
        options.headless = true;
        options.dataDir = folder / "data";
        // A first scene of engine types only: the engine suite does not know the game.
        options.contentDir = std::filesystem::path(ROOMRUN_TEST_DATA_DIR) / "app";
        options.stateOut = folder / "state.json";
        return options;
    }

    // Meaningful only after Run has returned. A later run in the same test writes to the same
    // path, so each result has to be read before the next run starts.
    nlohmann::json State() const { return nlohmann::json::parse(TempFolder::Read(folder / "state.json")); }

    TempFolder folder;
    LogCapture log;  // the runs' engines end its subscription, but it keeps stderr quiet
};

TEST_F(GameAppTest, RunsTheFirstSceneForTheFramesAskedAndLeavesItsFilesInTheDataFolder) {
    AppOptions options = Options();
    options.frames = 120;
    GameApp app(options);
    std::vector<std::string> steps;
    // Added before the other step on purpose: the expected list shows that the phase decides when
    // a step runs, not the order of adding. The scene name is empty in the earlier phase because
    // no scene is loaded then.
    app.AddStartupStep(GameApp::StartupPhase::AfterFirstScene, [&] {
        steps.push_back("after " + engine::Engine::Current().Scenes().FirstScene().Name());
    });
    app.AddStartupStep(GameApp::StartupPhase::BeforeFirstScene, [&] {
        steps.push_back("before " + engine::Engine::Current().Scenes().FirstScene().Name());
        // What a provider sets ends up at the top level of the report, beside the engine's own
        // values, and is read back below as state["world"].
        engine::StateReport::AddProvider([](engine::StateWriter& w) { w.Set("world", "Test"); });
        EXPECT_EQ(GameApp::Current(), &app);
    });

    EXPECT_EQ(app.Run(), ExitCode::Ok);
    EXPECT_EQ(steps, (std::vector<std::string>{"before ", "after Main"}));
    EXPECT_EQ(GameApp::Current(), nullptr);
    const nlohmann::json state = State();
    EXPECT_EQ(state["frame"], 120);
    // No fps is set, so the default of 60 applies: 120 frames / 60 = 2 seconds. The small
    // tolerance allows for rounding when frame times are added up.
    EXPECT_NEAR(state["realTime"].get<double>(), 2.0, 1e-9);
    EXPECT_EQ(state["world"], "Test");
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "roomrun.log"));
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "prefs.db"));
}

TEST_F(GameAppTest, StopsAtTheFirstLimitReached) {
    struct Case {
        std::optional<long long> frames;
        std::optional<double> seconds;
        int fps;
        std::string script;
        int quitAtEndOf;  // Engine::Quit() in this frame; -1: never
        long long ran;
    };
    // Whichever limit comes first wins: 2.0 s at 30 fps is 60 frames, and 1.0 s at 60 fps ends at
    // 60 although 100 were allowed. Zero frames still gives a report, with frame 0. A scripted
    // quit stops before its frame runs, so frame 25 leaves 25 frames run (0 to 24). Quit() called
    // inside frame 10 lets that frame finish, which makes 11.
    const std::vector<Case> cases{
        {50, {}, 60, "", -1, 50},
        {{}, 2.0, 30, "", -1, 60},
        {100, 1.0, 60, "", -1, 60},
        {0, {}, 60, "", -1, 0},
        {100, {}, 60, "{\"frame\":25,\"quit\":true}", -1, 25},
        {{}, {}, 60, "{\"t\":0.5,\"quit\":true}", -1, 30},
        {100, {}, 60, "", 10, 11},
    };
    for (const Case& c : cases) {
        AppOptions options = Options();
        options.frames = c.frames;
        options.seconds = c.seconds;
        options.fps = c.fps;
        if (!c.script.empty()) options.inputScript = folder.Write("script.jsonl", c.script);
        GameApp app(options);
        // quitAt is copied into the step and again into the hook, because the hook is called long
        // after the step's own variables are gone. With -1 the comparison never holds, since
        // frames count from 0.
        app.AddStartupStep(GameApp::StartupPhase::AfterFirstScene, [quitAt = c.quitAtEndOf] {
            engine::Engine& engine = engine::Engine::Current();
            engine.AddHook(engine::FramePhase::EndOfFrame, [&engine, quitAt] {
                if (engine::Time::FrameCount() == quitAt) engine.Quit();
            });
        });
        EXPECT_EQ(app.Run(), ExitCode::Ok);
        EXPECT_EQ(State()["frame"], c.ran) << "case that ran " << c.ran;
    }
}

TEST_F(GameAppTest, ABadInputScriptStopsTheRunBeforeItStarts) {
    AppOptions options = Options();
    options.frames = 10;
    options.inputScript =
        folder.Write("bad.jsonl", "{\"frame\":1,\"jump\":true}\n{\"frame\":2,\"fly\":true}\n");
    GameApp app(options);
    EXPECT_EQ(app.Run(), ExitCode::BadInputScript);
    EXPECT_TRUE(log.HasError("line 2: unknown action 'fly'"));
    EXPECT_FALSE(std::filesystem::exists(options.stateOut));
}

TEST_F(GameAppTest, AValueTheGameDoesNotKnowStopsTheRunBeforeTheFirstScene) {
    AppOptions options = Options();
    options.frames = 10;
    options.inputScript = folder.Write("hold.jsonl", "{\"frame\":1,\"hold\":\"Left\",\"for\":5}\n");
    GameApp app(options);
    bool sceneBuilt = false;
    // The script is well formed, so reading it succeeds and the refusal depends on this check. It
    // must be registered in the earlier phase: the values are checked between the two phases,
    // which is why the later step below does not run.
    app.AddStartupStep(GameApp::StartupPhase::BeforeFirstScene, [] {
        engine::InputScriptActions::RegisterCheck(
            "hold", [](const engine::InputScriptAction&) { return std::string("names no input button"); });
    });
    app.AddStartupStep(GameApp::StartupPhase::AfterFirstScene, [&] { sceneBuilt = true; });
    EXPECT_EQ(app.Run(), ExitCode::BadInputScript);
    EXPECT_TRUE(log.HasError("line 1: 'hold' names no input button"));
    EXPECT_FALSE(sceneBuilt);
    EXPECT_FALSE(std::filesystem::exists(options.stateOut));
}

TEST_F(GameAppTest, AMissingFirstSceneIsFatal) {
    AppOptions options = Options();
    options.frames = 10;
    // The folder exists but is empty, so what fails is finding the scene "Main" and not opening
    // the content folder.
    options.contentDir = folder / "empty-content";
    std::filesystem::create_directories(options.contentDir);
    GameApp app(options);
    EXPECT_EQ(app.Run(), ExitCode::Fatal);
    EXPECT_TRUE(log.HasError("\"Main\""));
}

}  // namespace
