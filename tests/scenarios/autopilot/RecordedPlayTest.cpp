// Recorded play: a session run with --record is written as an input script that plays back, from the same
// fresh data folder, to the very same state file. The input comes as a player's does, during the frames: the
// autopilot's stick and taps, or fingers dragged over the movement area and the look panel and held on Jump.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/UiQuery.h"
#include "game/autopilot/Autopilot.h"
#include "game/autopilot/InputRecorder.h"
#include "tests/scenarios/autopilot/GameRun.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class RecordedPlay : public testing::Test {
  protected:
    void SetUp() override {
        work = fs::temp_directory_path() / ("roomrun-recorded-play-" + std::to_string(::getpid()));
        fs::remove_all(work);
        fs::create_directories(work);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(work);
    }

    engine::AppOptions Options(const std::string& name) const {
        engine::AppOptions options;
        options.headless = true;
        options.dataDir = work / (name + "-data");
        options.contentDir = ROOMRUN_CONTENT_DIR;
        options.stateOut = work / (name + ".json");
        return options;
    }

    // Plays `session` with the recorder on, then its recording with nothing else; both state files must
    // match.
    void RecordAndReplay(engine::AppOptions session, const std::function<void()>& play) {
        session.recordFile = work / "recorded.jsonl";
        ASSERT_EQ(RunGame(session, {},
                          [&] {
                              ASSERT_NE(InputRecorder::Install(session.recordFile), nullptr);
                              play();
                          }),
                  engine::ExitCode::Ok);
        recorded = ReadAll(session.recordFile);
        engine::AppOptions replay = Options("replay");
        replay.inputScript = session.recordFile;
        ASSERT_EQ(RunGame(replay, {}, {}), engine::ExitCode::Ok);
        played = ReadAll(session.stateOut);
        replayed = ReadAll(replay.stateOut);
        ASSERT_FALSE(played.empty());
    }

    fs::path work;
    std::string recorded, played, replayed;
};

TEST_F(RecordedPlay, AnAutopilotSessionReplaysToTheSameEnd) {
    engine::AppOptions session = Options("session");
    session.frames = 60 * 60 * 10;
    RecordAndReplay(session, [] { Autopilot::Install({[](const std::string&) {}, [](bool) {}}); });

    EXPECT_EQ(replayed, played) << recorded;
    EXPECT_NE(played.find("CompleteGameGUI"), std::string::npos) << played;
    // The screens the pilot answered are taps of the recording.
    EXPECT_NE(recorded.find(R"("tap": "CheckPointGUI/Panel/NextButton")"), std::string::npos);
}

// Fingers as a touch screen gives them, during the frame: a thumb pushing the stick forward and then to the
// right, a drag across the look panel, a press on Jump, taps on the view choice.
TEST_F(RecordedPlay, FingersOnTheStickTheViewAndJumpReplayToTheSameEnd) {
    engine::AppOptions session = Options("session");
    session.frames = 900;
    RecordAndReplay(session, [] {
        engine::Engine::Current().AddHook(engine::FramePhase::PlatformEvents, [] {
            switch (engine::Time::FrameCount()) {
                case 520:
                    engine::UiQuery::Tap("SelectViewGUI/Panel/tpsButton");
                    break;
                case 560:
                    engine::UiQuery::Drag("PlayGUIP/MoveArea", {0.f, 0.f}, {0.f, 150.f}, 60);
                    break;
                case 600:
                    engine::UiQuery::Drag("PlayGUIP/LookPanel", {0.f, 0.f}, {260.f, 30.f}, 30);
                    break;
                case 640:
                    if (engine::GameObject* jump = engine::UiQuery::Find("PlayGUIP/normalGroup/jumpButton"))
                        engine::UiQuery::Hold(*jump, 5);
                    break;
                case 700:
                    engine::UiQuery::Drag("PlayGUIP/MoveArea", {0.f, 0.f}, {120.f, 90.f}, 50);
                    break;
            }
        });
    });

    EXPECT_EQ(replayed, played) << recorded;
    for (const char* expected :
         {R"("look": )", R"("hold": "Jump")", R"("move": )", R"({"frame": 900, "quit": true})"})
        EXPECT_NE(recorded.find(expected), std::string::npos) << expected << "\n" << recorded;
    // The thumb carried the player on from room 1's start at z 5.3.
    EXPECT_EQ(played.find(R"("position": [0)"), std::string::npos) << played;
}

}  // namespace
