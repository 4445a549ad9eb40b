// The autopilot plays the whole game in this process, from a fresh data folder, the way `roomrun --headless
// --autoplay` sets it up: every room of every world along the routes authored beside the rooms, each screen
// answered as it opens. A level change that breaks a room's route fails here with the room named.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/autopilot/Autopilot.h"
#include "game/data/ListWorldDataP.h"
#include "game/data/RoomData.h"
#include "game/data/WorldDataP.h"
#include "game/flow/Services.h"
#include "tests/scenarios/autopilot/GameRun.h"
#include "tests/support/ServiceRecorder.h"

namespace {

namespace fs = std::filesystem;

class AutopilotRun : public testing::Test {
  protected:
    void SetUp() override {
        work = fs::temp_directory_path() / ("roomrun-autopilot-" + std::to_string(::getpid()));
        fs::remove_all(work);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(work);
    }

    // Runs the game headless on `content` with the pilot at the controls until it ends the run.
    engine::ExitCode Run(const fs::path& content, int fps = 60) {
        sent.clear();
        said.clear();
        completed.reset();
        rooms.clear();
        fs::remove_all(work / "data");
        engine::AppOptions options;
        options.headless = true;
        options.autoplay = true;
        options.fps = fps;
        // Far beyond the whole game: the pilot ends the run, completed or stuck.
        options.frames = fps * 60 * 10;
        options.dataDir = work / "data";
        options.contentDir = content;
        return RunGame(
            options,
            [this] {
                session.emplace();
                Services::SetEventSink(
                    [this](const std::string& name, const std::vector<EventParameter>& parameters) {
                        std::string room;
                        for (const EventParameter& parameter : parameters)
                            if (parameter.name == "room_id") room = parameter.value;
                        sent.push_back(name + " " + room);
                    });
            },
            [this] {
                ReadCatalogue();
                Autopilot::Install({[this](const std::string& line) { said.push_back(line); },
                                    [this](bool done) { completed = done; }});
            });
    }

    // Every room of every world in play order, from the worlds' catalogue.
    void ReadCatalogue() {
        const auto worlds = engine::Resources::LoadAsset<ListWorldDataP>("Datas/_List/Worlds");
        ASSERT_NE(worlds, nullptr);
        for (const auto& world : worlds->Datas)
            for (const auto& room : world->Datas)
                rooms.push_back({room->ID, room->DefaultUnlocked});
    }

    // The lines the pilot said that start with `start`, each cut to the word after it.
    std::vector<std::string> Said(const std::string& start) const {
        std::vector<std::string> found;
        for (const std::string& line : said)
            if (line.starts_with(start))
                found.push_back(line.substr(start.size(), line.find(' ', start.size()) - start.size()));
        return found;
    }
    std::vector<std::string> Sent(const std::string& name) const {
        std::vector<std::string> found;
        for (const std::string& event : sent)
            if (event.starts_with(name + " ")) found.push_back(event.substr(name.size() + 1));
        return found;
    }

    struct Room {
        std::string id;
        bool unlockedAtStart = false;
    };

    fs::path work;
    std::optional<ServiceRecorder> session;
    std::vector<std::string> sent;  // "name room_id" of each analytics event
    std::vector<std::string> said;  // the pilot's lines
    std::optional<bool> completed;
    std::vector<Room> rooms;
};

// At other frame rates too: a route that waits on the game's state, not on frames, plays the same, so one
// that only works by the frame counts of 60 fps fails here.
TEST_F(AutopilotRun, PlaysEveryRoomOfEveryWorldToTheEndWithoutADeath) {
    for (const int fps : {60, 24, 120}) {
        SCOPED_TRACE(testing::Message() << fps << " fps");
        ASSERT_EQ(Run(ROOMRUN_CONTENT_DIR, fps), engine::ExitCode::Ok);
        ASSERT_FALSE(rooms.empty());

        std::vector<std::string> all, reachedForTheFirstTime;
        for (const Room& room : rooms) {
            all.push_back(room.id);
            if (!room.unlockedAtStart) reachedForTheFirstTime.push_back(room.id);
        }
        ASSERT_TRUE(completed.has_value()) << "the pilot never ended the run:\n"
                                           << testing::PrintToString(said);
        EXPECT_TRUE(*completed) << testing::PrintToString(said);
        EXPECT_EQ(Said("reached "), all);
        EXPECT_EQ(Sent("reach_room"), reachedForTheFirstTime);
        EXPECT_TRUE(Sent("player_die").empty())
            << "the routes wait on the hazards: " << testing::PrintToString(said);
        EXPECT_TRUE(session->Opened("CompleteGameGUI"));
    }
}

// A room whose route no longer gets the player through (here: room 3's route cut before the rams) stops
// the pilot there, naming the room, the waypoint and the player's place, and nothing after it is played.
TEST_F(AutopilotRun, NamesTheRoomItCannotFinishAndWhereItStopped) {
    const fs::path content = work / "content";
    fs::create_directories(content.parent_path());
    fs::copy(ROOMRUN_CONTENT_DIR, content, fs::copy_options::recursive);
    std::ofstream(content / "Rooms/World1/w1_room_3.route.json")
        << R"({"type": "AutopilotRoute", "room": "Datas/Rooms/World1/Room3",
               "waypoints": [{"step": "Move", "to": [0, 0, -2.5]}]})";

    ASSERT_EQ(Run(content), engine::ExitCode::Ok);

    ASSERT_TRUE(completed.has_value());
    EXPECT_FALSE(*completed);
    EXPECT_EQ(Said("reached ").back(), "w1_room_3");
    const std::vector<std::string> stuck = Said("could not finish ");
    ASSERT_EQ(stuck, std::vector<std::string>{"w1_room_3:"}) << testing::PrintToString(said);
    EXPECT_NE(said.back().find("after its last waypoint (0) with the player at ["), std::string::npos)
        << said.back();
    EXPECT_EQ(Sent("reach_room"), (std::vector<std::string>{"w1_room_2", "w1_room_3"}));
}

// A wait for a spawn counts from the moment it begins: the checkpoint's own parts, there all along, are no
// spawn, so a route that waits for one under it stops at that wait when its time is up. (The planter tower's
// route in the full run above shows the other side: it crosses each seed lane only after the planter's puff.)
TEST_F(AutopilotRun, AWaitForASpawnIgnoresTheChildrenAlreadyThere) {
    const fs::path content = work / "content";
    fs::create_directories(content.parent_path());
    fs::copy(ROOMRUN_CONTENT_DIR, content, fs::copy_options::recursive);
    std::ofstream(content / "Rooms/World1/w1_room_1.route.json")
        << R"({"type": "AutopilotRoute", "room": "Datas/Rooms/World1/Room1",
               "waypoints": [{"step": "Wait", "until": "Spawns", "object": "CheckPoint", "timeout": 2},
                             {"step": "Move", "to": [0, 0, 6.5]}]})";

    ASSERT_EQ(Run(content), engine::ExitCode::Ok);

    ASSERT_TRUE(completed.has_value());
    EXPECT_FALSE(*completed);
    ASSERT_EQ(Said("could not finish "), std::vector<std::string>{"w1_room_1:"})
        << testing::PrintToString(said);
    EXPECT_NE(said.back().find("at waypoint 0 (Wait)"), std::string::npos) << said.back();
    EXPECT_NE(said.back().find("did not get done within 2 s"), std::string::npos) << said.back();
}

// A Leaves wait holds while its object is farther than `within` from the point and not before, and a Hides
// wait on an object still in the room and active waits on. The room's checkpoint (at local [0, 0, -5]) stands
// still, so each route either passes its first waypoint at once and stops at the second's timeout, or stops
// at the first. (The haunted hall's route in the full run waits for bricks gone back to their pool.)
TEST_F(AutopilotRun, LeavesAndHidesWaitsHoldOnlyOnceTheirObjectIsAwayOrGone) {
    struct Case {
        const char* wait;
        const char* stopsAt;
    };
    const Case cases[] = {
        {R"({"step": "Wait", "until": "Leaves", "object": "CheckPoint", "to": [0, 0, 5], "within": 3})",
         "at waypoint 1 (Wait)"},
        {R"({"step": "Wait", "until": "Leaves", "object": "CheckPoint", "to": [0, 0, -4], "within": 3})",
         "at waypoint 0 (Wait)"},
        {R"({"step": "Wait", "until": "Hides", "object": "CheckPoint"})", "at waypoint 0 (Wait)"},
    };
    const fs::path content = work / "content";
    fs::create_directories(content.parent_path());
    fs::copy(ROOMRUN_CONTENT_DIR, content, fs::copy_options::recursive);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        std::string wait = c.wait;
        wait.insert(wait.size() - 1, R"(, "timeout": 2)");
        std::ofstream(content / "Rooms/World1/w1_room_1.route.json")
            << R"({"type": "AutopilotRoute", "room": "Datas/Rooms/World1/Room1", "waypoints": [)" << wait
            << R"(, {"step": "Wait", "until": "Seconds", "seconds": 5, "timeout": 1}]})";

        ASSERT_EQ(Run(content), engine::ExitCode::Ok);

        ASSERT_TRUE(completed.has_value());
        EXPECT_FALSE(*completed);
        ASSERT_EQ(Said("could not finish "), std::vector<std::string>{"w1_room_1:"})
            << testing::PrintToString(said);
        EXPECT_NE(said.back().find(c.stopsAt), std::string::npos) << said.back();
    }
}

}  // namespace
