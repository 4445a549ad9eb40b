// The game's executable with its service managers, end to end: remote values served on loopback, the saved
// ad settings of a later offline launch, and the analytics sink of a scripted run.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/net/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> ReadLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

class ServicesScenario : public testing::Test {
  protected:
    void SetUp() override {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        work = fs::temp_directory_path() /
               ("roomrun-services-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(work);
        fs::create_directories(work);
        dataDir = work / "data";
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(work);
    }

    // Runs the game headless for a minute of virtual time (3600 frames: ample wall time for a loopback fetch,
    // short of the first engagement minute) and answers its exit code; its output goes to
    // <work>/output-<n>.txt.
    int Launch(const std::vector<std::string>& extraArgs) {
        std::string command = std::string("'") + ROOMRUN_EXE +
                              "' --headless --frames 3600 --seed 7 --data-dir '" + dataDir.string() + "'";
        for (const std::string& arg : extraArgs)
            command += " '" + arg + "'";
        command += " >'" + (work / ("output-" + std::to_string(++launches) + ".txt")).string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Output() const { return ReadText(work / ("output-" + std::to_string(launches) + ".txt")); }

    // Moves the launch's log and analytics sink aside: both files are appended to by every launch.
    void KeepLaunchFiles(const std::string& suffix) {
        fs::rename(dataDir / "roomrun.log", work / ("roomrun-" + suffix + ".log"));
        fs::rename(dataDir / "analytics.jsonl", work / ("analytics-" + suffix + ".jsonl"));
    }

    fs::path work;
    fs::path dataDir;
    int launches = 0;
};

// The ad settings as the game saves them: the served members, the built-in defaults for the rest.
constexpr const char* kServedAdSettings = R"({"IsShowAOA":false,"TimeBetweenShowFull":45})";
constexpr const char* kSavedAdSettings =
    R"({"IsShowBanner":true,"IsBannerInStart":true,"MaxClickBanner":3,"TimeBetweenShowFull":45,)"
    R"("MaxClickFull":3,"MaxClickVideo":3,"IsShowAOA":false,"MaxTimeLoadAOAInStart":10.0,)"
    R"("TimeBetweenRefocusShow":5,"IsRefocusShowAds":true,"SkipAOAInFirstTimeLogin":false})";

TEST_F(ServicesScenario, ServedValuesAreAppliedAndSavedThenUsedOffline) {
    std::atomic<int> fetches = 0;
    LoopbackServer server;
    server.Server().Get("/remote-config", [&fetches](const httplib::Request&, httplib::Response& response) {
        ++fetches;
        response.set_content(
            R"({"level_show_rate": 5, "test_android": "{\"IsShowAOA\":false,\"TimeBetweenShowFull\":45}"})",
            "application/json");
    });
    const fs::path config = work / "config.json";
    WriteText(config, R"({"remoteConfig": {"url": ")" + server.Url("/remote-config") + R"("}})");

    ASSERT_EQ(Launch({"--config", config.string()}), 0) << Output();
    EXPECT_GE(fetches.load(), 1);
    KeepLaunchFiles("online");
    const std::string onlineLog = ReadText(work / "roomrun-online.log");
    EXPECT_NE(onlineLog.find("[RemoteConfigs] level_show_rate: 5"), std::string::npos) << onlineLog;
    EXPECT_NE(onlineLog.find(std::string("[Ad Manager] Key test_android: ") + kServedAdSettings),
              std::string::npos)
        << onlineLog;
    {
        engine::Engine engine;
        ASSERT_TRUE(engine::PlayerPrefs::Open(dataDir / "prefs.db"));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("level_show_rate_remote_int"), 5);
        EXPECT_EQ(engine::PlayerPrefs::GetString("level_show_rate_remote_string"), "5");
        EXPECT_EQ(engine::PlayerPrefs::GetString("Settings"), kSavedAdSettings);
    }

    // Offline: the saved values are in force from the start, before the (failing) fetch completes.
    const int fetchesOnline = fetches.load();
    ASSERT_EQ(Launch({}), 0) << Output();
    EXPECT_EQ(fetches.load(), fetchesOnline);
    KeepLaunchFiles("offline");
    const std::string offlineLog = ReadText(work / "roomrun-offline.log");
    EXPECT_NE(offlineLog.find("[RemoteConfigs] Add default - saved value: level_show_rate -- 5"),
              std::string::npos)
        << offlineLog;
    EXPECT_NE(offlineLog.find("[RemoteConfigs] level_show_rate: 5"), std::string::npos) << offlineLog;
    EXPECT_NE(offlineLog.find("[Ad Manager] AOA is not allowed"), std::string::npos) << offlineLog;
    for (const std::string& line : ReadLines(work / "analytics-offline.jsonl"))
        EXPECT_EQ(line.find("aoa"), std::string::npos) << "no app-open ad with the saved settings: " << line;
    {
        engine::Engine engine;
        ASSERT_TRUE(engine::PlayerPrefs::Open(dataDir / "prefs.db"));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("level_show_rate_remote_int"), 5);
        EXPECT_EQ(engine::PlayerPrefs::GetString("Settings"), kSavedAdSettings);
    }
}

TEST_F(ServicesScenario, ScriptedRunWritesTheEventsItCaused) {
    // K: into the next room's checkpoint; C: toggle the view; P: skip to the next room. With no remote source
    // the fetch fails, completes all the same, and the held events are released.
    const fs::path script = work / "script.jsonl";
    WriteText(script,
              "{\"frame\": 240, \"key\": \"K\"}\n"
              "{\"frame\": 270, \"key\": \"C\"}\n"
              "{\"frame\": 300, \"key\": \"P\"}\n");
    ASSERT_EQ(Launch({"--input-script", script.string()}), 0) << Output();

    // The first launch of the day in a fresh data folder; the app-open ad shows once it has loaded.
    const std::vector<std::string> expected = {
        R"({"name":"login","params":{}})",
        R"({"name":"player_login","params":{"day_login":"1"}})",
        R"({"name":"show_aoa_ads","params":{"has_ads":"True","placement":"first_open"}})",
        R"({"name":"show_aoa_ads_success","params":{"placement":"first_open"}})",
        R"({"name":"ad_impression","params":{"ad_platform":"Applovin","ad_source":"house",)"
        R"("ad_unit_name":"house-app-open","currency":"USD","value":0.002,"placement":"first_open",)"
        R"("country_code":"US","ad_format":"APPOPEN"}})",
        R"({"name":"reach_room","params":{"room_id":"w1_room_2","view":"tps"}})",
        R"({"name":"select_view","params":{"view":"fps"}})",
        R"({"name":"reach_room","params":{"room_id":"w1_room_3","view":"fps"}})",
        R"({"name":"skip","params":{"room_id":"w1_room_2","view":"fps"}})",
        // The loading screen shows the banner as it closes, once the app-open ad is over.
        R"({"name":"ad_impression","params":{"ad_platform":"Applovin","ad_source":"house",)"
        R"("ad_unit_name":"house-banner","currency":"USD","value":0.0005,"placement":"",)"
        R"("country_code":"US","ad_format":"BANNER"}})",
    };
    EXPECT_EQ(ReadLines(dataDir / "analytics.jsonl"), expected);
}

}  // namespace
