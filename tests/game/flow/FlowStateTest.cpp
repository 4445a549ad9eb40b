#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/app/StateReport.h"
#include "game/flow/FlowRuntime.h"
#include "tests/game/flow/FlowFixture.h"

namespace {

using FlowStateTest = FlowFixture;

TEST_F(FlowStateTest, TheStateFileShowsWorldRoomPlayerAndCounters) {
    RegisterFlowRuntime();
    StartGame();
    PressKey(engine::KeyCode::K);
    ASSERT_TRUE(RunUntil([] { return IsUnlocked("a2"); }, 10));
    DataManagerP::SetCoin(7);

    const nlohmann::json state = nlohmann::json::parse(engine::StateReport::Text());
    EXPECT_EQ(state["world"], "A");
    EXPECT_EQ(state["room"], "a2");
    EXPECT_EQ(state["coins"], 7);
    EXPECT_EQ(state["checkpointCount"], 1);
    const nlohmann::json& player = state["player"];
    EXPECT_EQ(player["alive"], true);
    EXPECT_EQ(player["activated"], true);
    EXPECT_EQ(player["view"], "tps");
    const engine::Vector3 start = StartOf("a2");
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(player["position"][i].get<float>(), start[i], 1e-4f);
}

}  // namespace
