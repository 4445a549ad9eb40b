/*
 * Input scripts are played against a real engine, and the tests record what the game would see in
 * each frame. Load turns script text into a player at 60 fps, and Play alternates between running
 * the due actions and ticking the engine until a frame count or a scripted quit is reached. Hooks
 * and registered handlers collect the effects as strings, so a test can compare a whole run at
 * once.
 */
#include "engine/app/internal/InputScriptPlayer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/InputScriptActions.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/engine/app/TempFolder.h"
#include "tests/support/LogCapture.h"

using engine::FramePhase;
using engine::Input;
using engine::InputScriptAction;
using engine::InputScriptActions;
using engine::InputScriptPlayer;
using engine::KeyCode;

namespace {

// Plays a script the way the game loop does: the due actions, then the frame.
class InputScriptPlayerTest : public ::testing::Test {
  protected:
    // The engine member is already built when this body runs, so the input system can attach to it
    // before any test adds hooks.
    InputScriptPlayerTest() { engine::InputSystem::Install(engine); }

    InputScriptPlayer Load(const std::string& text) {
        auto script = engine::InputScript::Parse(text, "test.jsonl", 60);
        EXPECT_TRUE(script);
        return InputScriptPlayer(std::move(*script));
    }

    // Runs frames until `count` have run or the script quits.
    void Play(InputScriptPlayer& player, long long count) {
        // FrameCount moves on with Tick, so RunDue sees the number of the frame about to run. The
        // quit check stands between the two calls; after Tick it would let the quitting frame run.
        while (engine::Time::FrameCount() < count) {
            player.RunDue(engine::Time::FrameCount());
            if (player.QuitRequested()) return;
            engine.Tick();
        }
    }

    engine::Engine engine;
    LogCapture log;
};

TEST_F(InputScriptPlayerTest, KeysArePressedAtTheStartOfTheirFrame) {
    std::vector<std::string> seen;
    // Sampled once per frame, after the due actions were applied. GetKeyDown is asked first
    // because a key also counts as held in the frame it goes down, and "h" would hide the press.
    engine.AddHook(FramePhase::Tweens, [&] {
        std::string s;
        for (KeyCode key : {KeyCode::P, KeyCode::V})
            s += Input::GetKeyDown(key) ? "d" : Input::GetKeyUp(key) ? "u" : Input::GetKey(key) ? "h" : ".";
        seen.push_back(s);
    });
    InputScriptPlayer player =
        Load("{\"frame\":1,\"key\":\"P\"}\n{\"frame\":2,\"key_down\":\"V\"}\n{\"frame\":5,\"key_up\":\"V\"}");
    Play(player, 7);
    // The first letter is P, the second V. A "key" action is a press of one frame, down in frame 1
    // and up in frame 2. V goes down in frame 2, is held through 3 and 4, and is released in frame
    // 5.
    EXPECT_EQ(seen, (std::vector<std::string>{"..", "d.", "ud", ".h", ".h", ".u", ".."}));
}

TEST_F(InputScriptPlayerTest, GameActionsGoToTheirHandlersAndMissingOnesWarnOnce) {
    std::vector<std::string> handled;
    InputScriptActions::Register("move", [&](const InputScriptAction& a) {
        handled.push_back(
            fmt::format("move {} {} at {}", a.vector.x, a.vector.y, engine::Time::FrameCount()));
    });
    InputScriptActions::Register("hold", [&](const InputScriptAction& a) {
        handled.push_back(fmt::format("hold {} for {}", a.text, a.forFrames));
    });
    // Nothing handles "tap", yet it comes up in frames 4 and 6. The run goes on, and the second
    // one must not repeat the warning.
    InputScriptPlayer player = Load(
        "{\"frame\":3,\"move\":[0.6,0.8]}\n{\"frame\":4,\"hold\":\"Up\",\"for\":20}\n"
        "{\"frame\":4,\"tap\":\"PlayGUI/pause\"}\n{\"frame\":6,\"tap\":\"PlayGUI/pause\"}");
    Play(player, 8);
    EXPECT_EQ(handled, (std::vector<std::string>{"move 0.6 0.8 at 3", "hold Up for 20"}));
    int warnings = 0;
    for (const std::string& line : log.Lines())
        warnings += line == "tap not available";
    EXPECT_EQ(warnings, 1);
}

TEST_F(InputScriptPlayerTest, StateFilesAreWrittenAtTheirFrameAndQuitStopsBeforeItsFrame) {
    TempFolder folder;
    const std::string state = (folder / "at70.json").string();
    // The last line shares frame 90 with the quit but stands after it, so its file must not
    // appear. Doubled braces are how fmt writes a literal brace.
    InputScriptPlayer player =
        Load(fmt::format("{{\"frame\":70,\"state\":\"{}\"}}\n{{\"frame\":90,\"quit\":true}}\n"
                         "{{\"frame\":90,\"state\":\"{}\"}}",
                         state, (folder / "never.json").string()));
    // 1000 is just a ceiling in case the quit fails; the run is expected to end at 90.
    Play(player, 1000);
    EXPECT_TRUE(player.QuitRequested());
    EXPECT_EQ(engine::Time::FrameCount(), 90);
    EXPECT_EQ(nlohmann::json::parse(TempFolder::Read(state))["frame"], 70);
    EXPECT_FALSE(std::filesystem::exists(folder / "never.json"));
}

}  // namespace
