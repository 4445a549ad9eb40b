// A crash test in the manner of SQLite's: a scripted session that reaches checkpoints is killed at each of
// its durable writes in turn (ROOMRUN_KILL_AT_COMMIT), and every relaunch must find the progress as one
// whole: the unlocked rooms and the checkpoint count agree, the relaunch starts in the last unlocked room,
// and no checkpoint that a state file of the killed session reported is lost.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/scenarios/app/Launch.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

Json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return Json::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The rooms of every world in play order, from the content's world catalogue.
std::vector<std::string> RoomIds() {
    const fs::path content = ROOMRUN_CONTENT_DIR;
    std::vector<std::string> rooms;
    const Json worlds = ReadJson(content / "Datas/_List/Worlds.json");
    for (const Json& world : worlds["Datas"]) {
        const Json data = ReadJson(content / (world.get<std::string>() + ".json"));
        for (const Json& room : data["Datas"])
            rooms.push_back(ReadJson(content / (room.get<std::string>() + ".json"))["ID"]);
    }
    return rooms;
}

// Four checkpoints reached with K and world 2's first with P, a state file written after each.
constexpr int kReaches = 5;
constexpr const char* kFrames = "560";
std::string SessionScript(const fs::path& work) {
    std::string script;
    for (int i = 0; i < kReaches; ++i) {
        const int frame = 240 + 60 * i;
        script += "{\"frame\":" + std::to_string(frame) + ",\"key\":\"" + (i < 4 ? "K" : "P") + "\"}\n";
        script += "{\"frame\":" + std::to_string(frame + (i < 4 ? 10 : 70)) + ",\"state\":\"" +
                  (work / ("reached-" + std::to_string(i) + ".json")).string() + "\"}\n";
    }
    return script;
}

struct Progress {
    std::vector<std::string> unlocked;  // in play order
    int checkpointCount = 0;
};

Progress StoredProgress(const fs::path& store, const std::vector<std::string>& rooms) {
    engine::Engine engine;
    Progress progress;
    EXPECT_TRUE(engine::PlayerPrefs::Open(store));
    for (const std::string& room : rooms)
        if (engine::PlayerPrefs::GetInt("FEATURE_UNLOCKED_" + room) == 1) progress.unlocked.push_back(room);
    progress.checkpointCount = engine::PlayerPrefs::GetInt("check_point_count");
    engine::PlayerPrefs::Close();
    return progress;
}

TEST(CrashScenario, EveryRelaunchAfterAKillAtAnyDurableWriteFindsTheProgressWhole) {
    const fs::path work = fs::temp_directory_path() / ("roomrun-crash-" + std::to_string(getpid()));
    const std::vector<std::string> rooms = RoomIds();
    ASSERT_GT(rooms.size(), static_cast<size_t>(kReaches));
    int kills = 0;
    for (int commit = 1;; ++commit) {
        fs::remove_all(work);
        fs::create_directories(work);
        const fs::path script = work / "session.jsonl";
        std::ofstream(script) << SessionScript(work);
        const fs::path data = work / "data";
        const LaunchEnd killed = WaitForRoomrun(
            LaunchRoomrun({"--headless", "--frames", kFrames, "--data-dir", data.string(), "--input-script",
                           script.string()},
                          work / "session.txt", {"ROOMRUN_KILL_AT_COMMIT=" + std::to_string(commit)}));
        if (killed.signal == 0) {
            // The session made fewer durable writes than this: it ran to its end.
            ASSERT_EQ(killed.exitCode, 0) << ReadText(work / "session.txt");
            EXPECT_EQ(
                ReadJson(work / ("reached-" + std::to_string(kReaches - 1) + ".json"))["checkpointCount"],
                kReaches);
            break;
        }
        ASSERT_EQ(killed.signal, SIGKILL) << "commit " << commit << "\n" << ReadText(work / "session.txt");
        ++kills;
        int reported = 0;
        for (int i = 0; i < kReaches; ++i)
            if (const fs::path state = work / ("reached-" + std::to_string(i) + ".json"); fs::exists(state))
                reported = std::max(reported, ReadJson(state)["checkpointCount"].get<int>());

        const fs::path relaunched = work / "relaunch.json";
        const LaunchEnd relaunch =
            WaitForRoomrun(LaunchRoomrun({"--headless", "--frames", "150", "--data-dir", data.string(),
                                          "--state-out", relaunched.string()},
                                         work / "relaunch.txt"));
        ASSERT_EQ(relaunch.exitCode, 0) << "commit " << commit << "\n" << ReadText(work / "relaunch.txt");
        const Json state = ReadJson(relaunched);
        const Progress progress = StoredProgress(data / "prefs.db", rooms);
        const std::string where = "after a kill at commit " + std::to_string(commit);

        // The first room is open from the start; every other unlocked room was counted as it was reached.
        EXPECT_EQ(static_cast<int>(progress.unlocked.size()), progress.checkpointCount) << where;
        EXPECT_GE(progress.checkpointCount, reported) << where << ": a reported checkpoint is lost";
        EXPECT_EQ(state["checkpointCount"], progress.checkpointCount) << where;
        EXPECT_EQ(state["room"], progress.unlocked.empty() ? rooms.front() : progress.unlocked.back())
            << where;
        EXPECT_EQ(state["errors"], 0) << where << "\n" << ReadText(work / "relaunch.txt");
        if (HasFailure()) return;
    }
    EXPECT_GT(kills, kReaches) << "the session made fewer durable writes than it reached checkpoints";
    RecordProperty("kills", kills);
    fs::remove_all(work);
}

}  // namespace
