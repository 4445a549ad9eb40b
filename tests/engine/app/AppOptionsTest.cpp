#include "engine/app/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/app/TempFolder.h"

using engine::AppOptions;
using engine::AppOptionsResult;
using engine::ExitCode;

namespace {

class AppOptionsTest : public ::testing::Test {
  protected:
    AppOptionsResult Parse(std::vector<std::string> args) const {
        args.insert(args.begin(), "roomrun");
        return AppOptions::Parse(args, {folder.Path(), folder / "data"});
    }
    TempFolder folder;
};

TEST_F(AppOptionsTest, ReadsEveryOption) {
    const auto script = folder.Write("moves.jsonl", "");
    const auto config = folder.Write("services.json", R"({"ads": {"fill": true}})");
    const auto content = folder / "content";
    std::filesystem::create_directories(content);
    const AppOptionsResult result = Parse({"--headless",
                                           "--frames",
                                           "300",
                                           "--seconds",
                                           "2.5",
                                           "--fps",
                                           "30",
                                           "--data-dir",
                                           (folder / "d").string(),
                                           "--content",
                                           content.string(),
                                           "--seed",
                                           "7",
                                           "--input-script",
                                           script.string(),
                                           "--state-out",
                                           (folder / "s.json").string(),
                                           "--screenshot",
                                           (folder / "shot.png").string(),
                                           "--at",
                                           "12",
                                           "--config",
                                           config.string(),
                                           "--autoplay"});
    ASSERT_TRUE(result.options) << result.message;
    const AppOptions& o = *result.options;
    EXPECT_TRUE(o.headless && o.autoplay);
    EXPECT_EQ(o.frames, 300);
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.fps, 30);
    EXPECT_EQ(o.dataDir, folder / "d");
    EXPECT_EQ(o.contentDir, content);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.inputScript, script);
    EXPECT_EQ(o.stateOut, folder / "s.json");
    EXPECT_EQ(o.screenshot, folder / "shot.png");
    EXPECT_EQ(o.screenshotFrame, 12);
    EXPECT_EQ(o.configFile, config);
    EXPECT_EQ(o.configText, R"({"ads": {"fill": true}})");
}

TEST_F(AppOptionsTest, DefaultsWhenLeftOut) {
    const AppOptionsResult result = Parse({});
    ASSERT_TRUE(result.options) << result.message;
    EXPECT_FALSE(result.options->headless);
    EXPECT_FALSE(result.options->frames || result.options->seconds || result.options->screenshotFrame);
    EXPECT_EQ(result.options->fps, 60);
    EXPECT_EQ(result.options->dataDir, folder / "data");
    EXPECT_EQ(result.options->contentDir, folder.Path());
    EXPECT_TRUE(result.options->stateOut.empty() && result.options->inputScript.empty());
}

TEST_F(AppOptionsTest, HelpExitsCleanlyWithTheOptions) {
    const AppOptionsResult result = Parse({"--help"});
    EXPECT_FALSE(result.options);
    EXPECT_EQ(result.exitCode, ExitCode::Ok);
    EXPECT_NE(result.message.find("--input-script"), std::string::npos);
}

TEST_F(AppOptionsTest, ConfigsBeyondTheLimitsAreRefusedNamingFileAndLimit) {
    const std::string deep = folder.Write("deep.json", std::string(100'000, '[') + std::string(100'000, ']'));
    const std::string huge = folder.Write("huge.json", "{}" + std::string(1024 * 1024, ' '));
    const std::string number = folder.Write("number.json", R"({"ads": {"fill": 1e309}})");
    const std::pair<std::string, std::string> cases[] = {
        {"/dev/zero", "'/dev/zero' is larger than the limit of 1 MiB"},
        {huge, "huge.json' is larger than the limit of 1 MiB"},
        {deep, "deep.json' is not valid JSON (line 1, column 65: arrays and objects nest deeper than 64"},
        {number, "number.json' is not valid JSON (the number 1e309 at line 1, column 18"},
    };
    for (const auto& [file, message] : cases) {
        const AppOptionsResult result = Parse({"--config", file});
        EXPECT_FALSE(result.options) << file;
        EXPECT_EQ(result.exitCode, ExitCode::BadCommandLine) << file;
        EXPECT_NE(result.message.find(message), std::string::npos) << result.message;
    }
}

TEST_F(AppOptionsTest, BadValuesAreRefusedNamingTheOption) {
    folder.Write("broken.json", "{\"ads\": ");
    folder.Write("list.json", "[1, 2]");
    folder.Write("plain-file", "");
    const std::string dir = folder.Path().string();
    struct Case {
        std::vector<std::string> args;
        std::string named;
    };
    const std::vector<Case> cases{
        {{"--fps", "0"}, "--fps"},
        {{"--fps", "1001"}, "--fps"},
        {{"--fps", "fast"}, "--fps"},
        {{"--fps"}, "--fps"},
        {{"--frames", "-1"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--seconds", "0"}, "--seconds"},
        {{"--seconds", "inf"}, "--seconds"},
        {{"--seed", "seven"}, "--seed"},
        {{"--seed", "-1"}, "--seed"},
        {{"--content", dir + "/missing"}, "--content"},
        {{"--input-script", dir + "/missing.jsonl"}, "--input-script"},
        {{"--state-out", dir + "/plain-file/s.json"}, "--state-out"},
        {{"--state-out", dir}, "--state-out"},
        {{"--screenshot", dir + "/shot.png"}, "--at"},
        {{"--at", "5"}, "--screenshot"},
        {{"--config", dir + "/missing.json"}, "--config"},
        {{"--config", dir + "/broken.json"}, "--config"},
        {{"--config", dir + "/list.json"}, "--config"},
        {{"--data-dir", dir + "/plain-file"}, "--data-dir"},
        {{"--windowed"}, "--windowed"},
        {{"extra"}, "extra"},
    };
    for (const Case& c : cases) {
        const AppOptionsResult result = Parse(c.args);
        const std::string shown = c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : "");
        EXPECT_FALSE(result.options) << shown;
        EXPECT_EQ(result.exitCode, ExitCode::BadCommandLine) << shown;
        EXPECT_NE(result.message.find(c.named), std::string::npos) << shown << ": " << result.message;
    }
}

}  // namespace
