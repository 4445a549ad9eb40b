/*
 * Checks the JSON state report that describes a running game: clock, world, room, player, counters
 * and open screens. Each test registers the flow runtime first, brings the game to a known point,
 * and parses the report's text anew to compare it. The cases go from an engine with no scene
 * loaded to a player who jumps, dies and revives.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/StateReport.h"
#include "game/flow/FlowRuntime.h"
#include "game/flow/Services.h"
#include "tests/game/flow/FlowFixture.h"

namespace {

using FlowStateTest = FlowFixture;

// Parsed into ordered_json, which keeps keys in the order they were written, so a comparison of
// whole objects also checks field order. Each call takes a new snapshot; an earlier result does
// not change.
nlohmann::ordered_json State() {
    return nlohmann::ordered_json::parse(engine::StateReport::Text());
}

// Nothing is launched, so the report has to cope without a world, room or player and still write
// every field with its resting value.
TEST_F(FlowStateTest, EveryFieldIsThereInOrderBeforeTheGameStarts) {
    RegisterFlowRuntime();
    const nlohmann::ordered_json expected = {
        {"frame", 0},
        {"gameTime", 0.0},
        {"realTime", 0.0},
        {"timeScale", 1.0},
        {"world", ""},
        {"room", ""},
        {"player",
         {{"position", {0.0, 0.0, 0.0}},
          {"alive", false},
          {"activated", false},
          {"grounded", false},
          {"jumpCount", 0},
          {"climbing", false},
          {"deaths", 0},
          {"vehicle", ""},
          {"view", "tps"}}},
        {"coins", 0},
        {"checkpointCount", 0},
        {"screens", nlohmann::ordered_json::array()},
        {"errors", 0},
    };
    EXPECT_EQ(State(), expected);
}

TEST_F(FlowStateTest, TheStateFileShowsWorldRoomPlayerAndCounters) {
    RegisterFlowRuntime();
    StartGame();
    PressKey(engine::KeyCode::K);
    // Waits for the unlock, because the count and the current room change only once the player has
    // reached a2.
    ASSERT_TRUE(RunUntil([] { return IsUnlocked("a2"); }, 10));
    DataManagerP::SetCoin(7);

    nlohmann::ordered_json state = State();
    EXPECT_EQ(state["world"], "A");
    EXPECT_EQ(state["room"], "a2");
    EXPECT_EQ(state["coins"], 7);
    EXPECT_EQ(state["checkpointCount"], 1);
    EXPECT_EQ(state["screens"], nlohmann::ordered_json::array()) << "no screens in this build";
    const nlohmann::ordered_json& player = state["player"];
    EXPECT_EQ(player["alive"], true);
    EXPECT_EQ(player["activated"], true);
    EXPECT_EQ(player["grounded"], true);
    EXPECT_EQ(player["jumpCount"], 0);
    EXPECT_EQ(player["climbing"], false);
    EXPECT_EQ(player["deaths"], 0);
    EXPECT_EQ(player["vehicle"], "");
    EXPECT_EQ(player["view"], "tps");
    // Reaching a2 with the key puts the player on that room's start point, so the reported x, y
    // and z must match it.
    const engine::Vector3 start = StartOf("a2");
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(player["position"][i].get<float>(), start[i], 1e-4f);
}

TEST_F(FlowStateTest, JumpsDeathsAndOpenScreensShow) {
    RegisterFlowRuntime();
    StartGame();
    // Without move configs the fixture's player stands still; the scenarios show a jump in the air.
    Player()->NormalJump();
    // Read without running a frame after the jump, so the count cannot have been reset by a
    // landing.
    nlohmann::ordered_json player = State()["player"];
    EXPECT_EQ(player["jumpCount"], 1);

    // A second death while dead is no death; a death after a revive is.
    Player()->Die(true);
    Player()->Die(true);
    player = State()["player"];
    EXPECT_EQ(player["alive"], false);
    EXPECT_EQ(player["deaths"], 1);
    // Clears the dead state, so the next Die counts again and takes the total from 1 to 2.
    Player()->Revive();
    Player()->Die(true);
    EXPECT_EQ(State()["player"]["deaths"], 2);

    // Stands in for the real screens with a fixed list, which the report must repeat in the same
    // order.
    Services::SetOpenScreensSource([] { return std::vector<std::string>{"PlayGUIP", "ReviveGUI"}; });
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(State()["screens"], (nlohmann::ordered_json{"PlayGUIP", "ReviveGUI"}));
}

}  // namespace
