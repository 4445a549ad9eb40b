// World 1's hazard rooms played through by the whole game in this process: a scripted route from a fresh data
// folder dies once in each room that holds a hazard, taps the revive offer's button, watches the house ad's
// rewarded video to its end, and goes on to finish the room; each stage clear is closed with its Next button.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "api/ApiTypes.h"
#include "app/ServiceRouting.h"
#include "engine/app/GameApp.h"
#include "engine/core/Engine.h"
#include "extension/GameExtensions.h"
#include "game/GameTypes.h"
#include "game/boosters/BoosterP.h"
#include "game/flow/FlowRuntime.h"
#include "game/flow/GameplayManagerP.h"
#include "game/flow/Services.h"
#include "game/player/movement/PlayerRuntime.h"
#include "sdk/SdkServices.h"
#include "tests/support/ServiceRecorder.h"

namespace {

namespace fs = std::filesystem;

// "name (param=value, ...)", as the recorder writes events.
std::string Event(const std::string& name, const std::vector<EventParameter>& parameters) {
    std::string text = name;
    for (size_t i = 0; i < parameters.size(); ++i)
        text += (i == 0 ? " (" : ", ") + parameters[i].name + "=" + parameters[i].value;
    return parameters.empty() ? text : text + ")";
}

class HazardRoomsRun : public testing::Test {
  protected:
    void SetUp() override {
        work = fs::temp_directory_path() / ("roomrun-hazard-rooms-" + std::to_string(::getpid()));
        fs::remove_all(work);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(work);
    }

    // Runs the game headless on its own content with the route, the way the executable sets it up, except
    // that analytics events stop at a sink of this test.
    engine::ExitCode Run(const std::string& route) {
        engine::AppOptions options;
        options.headless = true;
        options.frames = 6600;
        options.dataDir = work / "data";
        options.contentDir = ROOMRUN_CONTENT_DIR;
        options.inputScript = fs::path(ROOMRUN_CONTENT_DIR).parent_path() / "app" / "scenarios" / route;
        engine::GameApp app(options);
        using Phase = engine::GameApp::StartupPhase;
        app.AddStartupStep(Phase::BeforeFirstScene, &RegisterGameTypes);
        app.AddStartupStep(Phase::BeforeFirstScene, &API::RegisterApiTypes);
        app.AddStartupStep(Phase::BeforeFirstScene, &RegisterFlowRuntime);
        app.AddStartupStep(Phase::BeforeFirstScene, &RegisterPlayerRuntime);
        app.AddStartupStep(Phase::BeforeFirstScene,
                           [&app] { sdk::SdkServices::Install(engine::Engine::Current(), app.Options()); });
        app.AddStartupStep(Phase::BeforeFirstScene, &RouteGameServices);
        app.AddStartupStep(Phase::BeforeFirstScene, [this] {
            session.emplace();
            Services::SetEventSink(
                [this](const std::string& name, const std::vector<EventParameter>& parameters) {
                    sent.push_back(Event(name, parameters));
                });
        });
        app.AddStartupStep(Phase::AfterFirstScene, &VornExtension::GameExtensions::OnGameStart);
        app.AddStartupStep(Phase::AfterFirstScene, [this] {
            const auto& shield = GameplayManagerP::Ins()->shieldBooster;
            ASSERT_NE(shield, nullptr);
            shieldID = shield->ID;
        });
        return app.Run();
    }

    // The events sent whose names are among `names`, in the order sent.
    std::vector<std::string> Sent(const std::vector<std::string>& names) const {
        std::vector<std::string> found;
        for (const std::string& event : sent)
            for (const std::string& name : names)
                if (event == name || event.starts_with(name + " (")) found.push_back(event);
        return found;
    }

    fs::path work;
    std::optional<ServiceRecorder> session;
    std::vector<std::string> sent;  // what reached the analytics sink
    std::string shieldID;
};

TEST_F(HazardRoomsRun, DiesOnceInEachHazardRoomIsRevivedShieldedAndFinishesIt) {
    ASSERT_EQ(Run("die-once-in-each-hazard-room.jsonl"), engine::ExitCode::Ok);

    // Each death is revived in place and shielded, and the room is finished afterwards: its next checkpoint
    // is reached (the last room's is world 2's first, through the gate).
    const std::vector<std::string> rooms = {"w1_room_2", "w1_room_3", "w1_room_4", "w1_room_5", "w2_room_1"};
    std::vector<std::string> expected;
    for (size_t i = 0; i + 1 < rooms.size(); ++i) {
        expected.push_back("reach_room (room_id=" + rooms[i] + ", view=tps)");
        expected.push_back("player_die (room_id=" + rooms[i] + ", view=tps)");
        expected.push_back("use_booster (id=" + shieldID + ", view=tps)");
        expected.push_back("revive (room_id=" + rooms[i] + ", view=tps)");
    }
    expected.push_back("reach_room (room_id=" + rooms.back() + ", view=tps)");
    EXPECT_EQ(Sent({"reach_room", "player_die", "use_booster", "revive"}), expected);
    EXPECT_EQ(session->Count("Open ReviveGUI"), 4);
    EXPECT_FALSE(session->Opened("SkipGUI")) << "every death on the route offers the revive";
    EXPECT_EQ(session->Worlds().back(), "world_2");

    // The rams and the lava are tracked traps; the rooms' entrances are tracked volumes.
    const std::vector<std::string> traps = Sent({"trigger_trap"});
    EXPECT_NE(std::ranges::find(traps, "trigger_trap (location=w1_room_3_ram)"), traps.end());
    EXPECT_NE(std::ranges::find(traps, "trigger_trap (location=lava)"), traps.end());
    EXPECT_EQ(Sent({"player_enter"}), std::vector<std::string>(3, "player_enter (location=room_entrance)"));
}

}  // namespace
