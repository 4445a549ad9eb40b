/*
 * Exercises the JSON state report in three ways: the text it builds, the file it writes, and the
 * targets it must refuse. The text combines engine clocks and the logged error count with values
 * that registered providers add through a StateWriter. The fixture supplies a fresh engine, a log
 * capture and a private folder to each test, so frame counts, error counts and directory listings
 * start from a known state. The expected errors are read back from the captured log.
 */
#include "engine/app/StateReport.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/app/StateWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/app/TempFolder.h"
#include "tests/support/LogCapture.h"

using engine::StateReport;
using engine::StateWriter;
using nlohmann::ordered_json;

namespace {

class StateReportTest : public ::testing::Test {
  protected:
    engine::Engine engine;
    LogCapture log;
    TempFolder folder;
};

TEST_F(StateReportTest, HoldsTheClocksTheErrorsAndWhatProvidersAdd) {
    engine.RunFrames(30);
    engine::Time::SetTimeScale(0.5f);
    // The first 30 frames add 0.5 s to both clocks. These 30 run at half scale and add 0.5 s of
    // real time but 0.25 s of game time, hence 1.0 and 0.75 below.
    engine.RunFrames(30);
    engine::Log::Error("something broke");
    StateReport::AddProvider([](StateWriter& w) {
        w.Set("world", "World1");
        w.Set("coins", 12);
        w.Set("checkpointCount", size_t{3});
        w.Set("screens", std::vector<std::string>{"PlayGUI", "CurrencyGUI"});
        StateWriter& player = w.Object("player");
        player.Set("position", engine::Vector3(1.f, 2.5f, -3.f));
        player.Set("alive", true);
        player.Set("view", std::string("tps"));
        player.Set("speed", 4.5f);
    });
    const int removed = StateReport::AddProvider([](StateWriter& w) { w.Set("room", "gone"); });
    // A second provider asking for "player" gets the object already there, so its "alive" replaces
    // the earlier true and the other members stay.
    StateReport::AddProvider([](StateWriter& w) { w.Object("player").Set("alive", false); });
    StateReport::RemoveProvider(removed);

    const ordered_json state = ordered_json::parse(StateReport::Text());
    EXPECT_EQ(state["frame"], 60);
    EXPECT_NEAR(state["realTime"].get<double>(), 1.0, 1e-9);
    EXPECT_NEAR(state["gameTime"].get<double>(), 0.75, 1e-9);
    EXPECT_EQ(state["timeScale"], 0.5);
    EXPECT_EQ(state["errors"], 1);
    EXPECT_EQ(state["world"], "World1");
    EXPECT_TRUE(state["coins"].is_number_integer());
    EXPECT_EQ(state["checkpointCount"], 3);
    EXPECT_EQ(state["screens"], ordered_json::parse(R"(["PlayGUI", "CurrencyGUI"])"));
    // ordered_json compares members in sequence, so the overwritten "alive" must also keep its
    // second place.
    EXPECT_EQ(state["player"],
              ordered_json::parse(
                  R"({"position": [1.0, 2.5, -3.0], "alive": false, "view": "tps", "speed": 4.5})"));
    EXPECT_FALSE(state.contains("room"));
}

TEST_F(StateReportTest, WritesThroughATemporaryFileAndReportsWhatCannotBeWritten) {
    const auto file = folder / "state.json";
    folder.Write("state.json", "old");
    engine.RunFrames(3);
    ASSERT_TRUE(StateReport::Write(file));
    EXPECT_EQ(ordered_json::parse(TempFolder::Read(file))["frame"], 3);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);  // no temporary left

    // The folder "made" does not exist yet; Write has to create it.
    ASSERT_TRUE(StateReport::Write(folder / "made" / "state.json"));
    // An ordinary file where a parent folder is needed makes the write fail whatever rights the
    // user has.
    folder.Write("plain-file", "");
    EXPECT_FALSE(StateReport::Write(folder / "plain-file" / "state.json"));
    EXPECT_TRUE(log.HasError("plain-file/state.json"));
}

// The state file replaces what it names, so it never names the open store, a device or a folder; the store
// keeps its values and nothing is left beside it.
TEST_F(StateReportTest, NeverReplacesTheOpenStoreADeviceOrAFolder) {
    const auto store = folder / "prefs.db";
    ASSERT_TRUE(engine::PlayerPrefs::Open(store));
    engine::PlayerPrefs::SetInt("coin", 42);
    std::filesystem::create_symlink(store, folder / "link-to-store");
    for (const std::filesystem::path& file : {store, folder / "link-to-store", folder / "prefs.db-wal",
                                              std::filesystem::path("/dev/null"), folder.Path()}) {
        // Clearing on each pass matters because the folder's path is part of the other paths: an
        // earlier error would otherwise satisfy a later check.
        log.Clear();
        EXPECT_FALSE(StateReport::Write(file)) << file;
        EXPECT_TRUE(log.HasError(file.string())) << file;
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coin"), 42);
    // Reopening makes the second read come from the stored file, not from values held by the open
    // store.
    engine::PlayerPrefs::Close();
    ASSERT_TRUE(engine::PlayerPrefs::Open(store));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coin"), 42);
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

}  // namespace
