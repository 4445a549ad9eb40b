/*
 * These tests hand command lines to AppOptions::Parse and check both ways it can end: a filled set
 * of options, or no options with an exit code and a message. The fixture's Parse adds the program
 * name and the default folders, so a test lists just the arguments it is about. Accepted lines are
 * compared field by field. Refused lines run through tables that pair the arguments with text the
 * message has to contain, because a user must learn from it which option was wrong. Files,
 * folders, a pipe and a symlink are made in a temporary folder first, since many refusals depend
 * on what a path leads to.
 */
#include "engine/app/AppOptions.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/engine/app/TempFolder.h"

using engine::AppOptions;
using engine::AppOptionsResult;
using engine::ExitCode;

namespace {

class AppOptionsTest : public ::testing::Test {
  protected:
    // Puts a program name in front, because the parser is given the whole argument vector with the
    // name at index 0. The pair of paths holds the fallbacks: DefaultsWhenLeftOut shows the first
    // coming back as contentDir and the second as dataDir.
    AppOptionsResult Parse(std::vector<std::string> args) const {
        args.insert(args.begin(), "roomrun");
        return AppOptions::Parse(args, {folder.Path(), folder / "data"});
    }
    // GoogleTest builds a new fixture object for each test, so files written here by one test are
    // not seen through another test's folder.
    TempFolder folder;
};

TEST_F(AppOptionsTest, ReadsEveryOption) {
    const auto script = folder.Write("moves.jsonl", "");
    const auto config = folder.Write("services.json", R"({"ads": {"fill": true}})");
    // The scene file has to be there because --scene is checked while parsing: "BotPreview" stands
    // for scenes/BotPreview.json under the folder given with --content, and a name without a scene
    // is refused, as the NoSuchScene case below shows.
    const auto content = folder / "content";
    std::filesystem::create_directories(content / "scenes");
    folder.Write("content/scenes/BotPreview.json", "{}");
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
                                           "--scene",
                                           "BotPreview",
                                           "--autoplay"});
    // A fatal assertion, because the next line dereferences the optional. The streamed message
    // then tells which option was refused.
    ASSERT_TRUE(result.options) << result.message;
    const AppOptions& o = *result.options;
    EXPECT_TRUE(o.headless && o.autoplay);
    EXPECT_EQ(o.frames, 300);
    // 2.5 has an exact binary form, so comparing doubles with == is sound here; a value such as
    // 2.3 would depend on how it was parsed.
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
    // The parser hands on the text of the config file as well as its path, and the text has to
    // match the file character for character.
    EXPECT_EQ(o.configText, R"({"ads": {"fill": true}})");
    EXPECT_EQ(o.startScene, "BotPreview");
}

TEST_F(AppOptionsTest, DefaultsWhenLeftOut) {
    const AppOptionsResult result = Parse({});
    ASSERT_TRUE(result.options) << result.message;
    EXPECT_FALSE(result.options->headless);
    // For an optional, being set and being zero differ: an optional frames holding 0 would still
    // count as true here. GameAppTest relies on that difference, where 0 frames means a run of no
    // frames and an unset limit means no limit.
    EXPECT_FALSE(result.options->frames || result.options->seconds || result.options->screenshotFrame);
    EXPECT_EQ(result.options->fps, 60);
    EXPECT_EQ(result.options->dataDir, folder / "data");
    EXPECT_EQ(result.options->contentDir, folder.Path());
    EXPECT_TRUE(result.options->stateOut.empty() && result.options->inputScript.empty());
}

TEST_F(AppOptionsTest, HelpExitsCleanlyWithTheOptions) {
    const AppOptionsResult result = Parse({"--help"});
    // Help gives no options, just like a bad command line, so a caller has to look at exitCode to
    // tell a finished request (Ok) from a refusal (BadCommandLine).
    EXPECT_FALSE(result.options);
    EXPECT_EQ(result.exitCode, ExitCode::Ok);
    EXPECT_NE(result.message.find("--input-script"), std::string::npos);
}

TEST_F(AppOptionsTest, ConfigsBeyondTheLimitsAreRefusedNamingFileAndLimit) {
    // 100,000 opening and as many closing brackets make 200,000 bytes, well under 1 MiB, so the
    // size limit does not catch this file and the nesting limit has to. With 64 levels allowed,
    // the bracket at column 65 is the first one too many.
    const std::string deep = folder.Write("deep.json", std::string(100'000, '[') + std::string(100'000, ']'));
    // Two bytes of valid JSON and 1,048,576 spaces come to 1 MiB plus 2 bytes. Apart from its size
    // the file is well formed, so size is the sole ground for refusing it.
    const std::string huge = folder.Write("huge.json", "{}" + std::string(1024 * 1024, ' '));
    // 1e309 is valid JSON syntax but lies beyond the largest double, about 1.8e308. The number
    // starts at column 18 of this text, which is the position the message has to give.
    const std::string number = folder.Write("number.json", R"({"ads": {"fill": 1e309}})");
    // /dev/zero has no end, so a reader that loads the file first and measures it afterwards would
    // not come back. For the temporary files the expected text starts at the file name, because
    // the folder in front of it differs between runs.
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
    // Three kinds of wrong file: JSON that breaks off, JSON that is valid but has a list at the
    // top instead of an object, and a regular file to use where a folder is needed.
    folder.Write("broken.json", "{\"ads\": ");
    folder.Write("list.json", "[1, 2]");
    folder.Write("plain-file", "");
    const std::string dir = folder.Path().string();
    struct Case {
        std::vector<std::string> args;
        std::string named;
    };
    // The second member is the option the message must name, which is not necessarily the one
    // typed: --screenshot and --at need each other, so giving one alone is answered by naming the
    // other. The values sit just outside a range (0 and 1001 for --fps), are not numbers, or are
    // numbers the option cannot use, such as inf seconds or a negative seed. "../scenes/Main"
    // checks that a scene is given by name and not by a path.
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
        {{"--scene", "NoSuchScene"}, "--scene"},
        {{"--scene", "../scenes/Main"}, "--scene"},
        {{"extra"}, "extra"},
    };
    for (const Case& c : cases) {
        const AppOptionsResult result = Parse(c.args);
        // Some cases hold a lone argument, so the second one is read only after checking the size.
        const std::string shown = c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : "");
        EXPECT_FALSE(result.options) << shown;
        EXPECT_EQ(result.exitCode, ExitCode::BadCommandLine) << shown;
        EXPECT_NE(result.message.find(c.named), std::string::npos) << shown << ": " << result.message;
    }
}

// '' is no value: it would quietly mean "left out" (the default profile, no state file).
TEST_F(AppOptionsTest, EmptyValuesAreRefusedNamingTheOption) {
    for (const char* option :
         {"--frames", "--seconds", "--fps", "--data-dir", "--content", "--seed", "--input-script",
          "--state-out", "--screenshot", "--at", "--config", "--scene"}) {
        // An empty value can arrive in two spellings, as a separate empty argument ("--fps", "")
        // or behind an equals sign ("--fps="). They take different shapes in the argument list, so
        // both are tried for each option.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{option, ""}, std::vector<std::string>{std::string(option) + "="}}) {
            const AppOptionsResult result = Parse(args);
            EXPECT_FALSE(result.options) << args[0];
            EXPECT_EQ(result.exitCode, ExitCode::BadCommandLine) << args[0];
            // In the second spelling args[0] is "--fps=", so the search uses the bare option name.
            EXPECT_NE(result.message.find(option), std::string::npos) << args[0] << ": " << result.message;
        }
    }
}

// The files a run writes replace what they name: never the store, a device, a pipe or a folder.
TEST_F(AppOptionsTest, StateFilesAndScreenshotsNeverNameTheStoreOrWhatIsNotAFile) {
    const std::filesystem::path data = folder / "data";
    // The sub folder is there so that data/sub/../prefs.db is a path that really resolves. No
    // prefs.db is written in this test, so the store has to be recognised by its path, even before
    // the file exists.
    std::filesystem::create_directories(data / "sub");
    const std::string store = (data / "prefs.db").string();
    const std::string pipe = (folder / "pipe").string();
    // Opening a named pipe for writing normally blocks until something reads from it, so the
    // refusal has to come from looking at the type of the file and not from trying to open it.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The link lies in an ordinary folder under an ordinary name. Refusing it means judging the
    // file it leads to.
    std::filesystem::create_symlink("/dev/null", folder / "quiet");
    struct Case {
        std::string file;
        std::string why;
    };
    // The store is matched in three forms: its plain path, a detour through "..", and the -wal
    // name that SQLite uses for the write-ahead log beside a database. Writing over that log could
    // lose changes not yet moved into the database.
    const std::vector<Case> cases{
        {store, "preferences store"},
        {(data / "sub" / ".." / "prefs.db").string(), "preferences store"},
        {store + "-wal", "preferences store"},
        {"/dev/null", "not a regular file"},
        {(folder / "quiet").string(), "not a regular file"},
        {pipe, "not a regular file"},
        {data.string(), "folder"},
    };
    for (const Case& c : cases) {
        for (const char* option : {"--state-out", "--screenshot"}) {
            std::vector<std::string> args{"--data-dir", data.string(), option, c.file};
            // Without --at the screenshot would be refused for the missing frame, and the expected
            // reason would not appear in the message.
            if (std::string(option) == "--screenshot") args.insert(args.end(), {"--at", "1"});
            const AppOptionsResult result = Parse(args);
            EXPECT_FALSE(result.options) << option << " " << c.file;
            EXPECT_EQ(result.exitCode, ExitCode::BadCommandLine) << option << " " << c.file;
            EXPECT_NE(result.message.find(option), std::string::npos) << result.message;
            EXPECT_NE(result.message.find(c.why), std::string::npos) << result.message;
        }
    }
    // A file beside the store is fine, existing or not.
    folder.Write("old-state.json", "{}");
    // The first path does not exist yet and the second was just written, so the rule against
    // non-regular files must let a missing file through and must allow replacing an old one.
    for (const std::string& file : {(data / "state.json").string(), (folder / "old-state.json").string()}) {
        const AppOptionsResult result = Parse({"--data-dir", data.string(), "--state-out", file});
        EXPECT_TRUE(result.options) << result.message;
    }
}

}  // namespace

namespace {

TEST_F(AppOptionsTest, WindowOptionsReadTheirValues) {
    struct Case {
        std::vector<std::string> args;
        int width, height;
        bool gles;
        std::optional<float> renderScale;
    };
    // 1280x720 is the size when --window is absent. 720x1280 has the same two numbers the other
    // way round, so mixing up width and height would show. An absent render scale stays nullopt,
    // which differs from an explicit 1; 0.5 and 1 are exact as floats, so == is enough.
    const std::vector<Case> cases{
        {{}, 1280, 720, false, std::nullopt},
        {{"--window", "720x1280"}, 720, 1280, false, std::nullopt},
        {{"--window", "1920x1080", "--gles"}, 1920, 1080, true, std::nullopt},
        {{"--render-scale", "0.5"}, 1280, 720, false, 0.5f},
        {{"--render-scale", "1"}, 1280, 720, false, 1.f},
    };
    for (const Case& c : cases) {
        const AppOptionsResult result = Parse(c.args);
        ASSERT_TRUE(result.options) << result.message;
        EXPECT_EQ(result.options->windowWidth, c.width);
        EXPECT_EQ(result.options->windowHeight, c.height);
        EXPECT_EQ(result.options->gles, c.gles);
        EXPECT_EQ(result.options->renderScale, c.renderScale);
    }
}

TEST_F(AppOptionsTest, BadWindowValuesAreUsageErrorsNamingTheOption) {
    // Both sides must be plain positive numbers around a lower-case x. 20000x10 fits an int but is
    // too large for a window, while 99999999999 does not fit a 32-bit int at all, so overflow must
    // not turn it into a plausible width. For --render-scale, nan needs care: it compares false
    // with both bounds, so a test for "below the minimum or above the maximum" would let it pass.
    const std::vector<std::vector<std::string>> cases{
        {"--window", "720"},
        {"--window", "720x"},
        {"--window", "x1280"},
        {"--window", "0x720"},
        {"--window", "720x0"},
        {"--window", "-720x1280"},
        {"--window", "720X1280"},
        {"--window", "20000x10"},
        {"--window", "99999999999x1"},
        {"--window", "7 20x1280"},
        {"--window"},
        {"--render-scale", "0.1"},
        {"--render-scale", "2"},
        {"--render-scale", "nan"},
        {"--render-scale", "half"},
    };
    for (const std::vector<std::string>& args : cases) {
        const std::string shown = args[0] + (args.size() > 1 ? " " + args[1] : "");
        const AppOptionsResult result = Parse(args);
        EXPECT_FALSE(result.options) << shown;
        EXPECT_EQ(result.exitCode, ExitCode::BadCommandLine) << shown;
        EXPECT_NE(result.message.find(args[0]), std::string::npos) << shown << ": " << result.message;
    }
}

}  // namespace
