#include "engine/core/LogFileLimit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/support/LogCapture.h"

using engine::Log;
using engine::LogFileLimit;

namespace {

namespace fs = std::filesystem;

std::vector<std::string> LinesOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class LogFileLimitTest : public ::testing::Test {
  protected:
    LogFileLimitTest() {
        fs::remove_all(folder);
        fs::create_directories(folder);
        LogFileLimit::Set(kLimit, kKept);
    }
    ~LogFileLimitTest() override {
        Log::OpenFile({});
        LogFileLimit::Set(LogFileLimit::kDefaultBytes, LogFileLimit::kDefaultKeptFiles);
        fs::remove_all(folder);
    }

    static constexpr std::uintmax_t kLimit = 1000;
    static constexpr int kKept = 2;
    const fs::path folder = fs::temp_directory_path() / ("roomrun-log-" + std::to_string(getpid()));
    const fs::path file = folder / "roomrun.log";
    engine::Engine engine;
    LogCapture quiet;
};

// Lines of 39 bytes with their break: the log ends up in the file and two old ones, the oldest lines gone,
// and what is kept is the newest lines, whole and in order.
TEST_F(LogFileLimitTest, TheFileIsRotatedAtItsLimitKeepingTheNewestLinesInOrder) {
    ASSERT_TRUE(Log::OpenFile(file));
    constexpr int kLines = 200;
    const auto line = [](int i) {
        return "line " + std::string(30 - std::to_string(i).size(), '.') + std::to_string(i) + "   ";
    };
    for (int i = 0; i < kLines; ++i)
        Log::Info(line(i));
    Log::OpenFile({});

    std::vector<std::string> kept;
    for (const fs::path& part : {fs::path(file.string() + ".2"), fs::path(file.string() + ".1"), file}) {
        ASSERT_TRUE(fs::exists(part)) << part;
        EXPECT_LE(fs::file_size(part), kLimit + line(0).size()) << part;
        for (const std::string& text : LinesOf(part))
            kept.push_back(text);
    }
    EXPECT_FALSE(fs::exists(file.string() + ".3"));
    EXPECT_GE(kept.size() * (line(0).size() + 1), 2 * kLimit) << "the old files are full ones";
    ASSERT_LT(kept.size(), static_cast<size_t>(kLines));
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(kept[i], line(static_cast<int>(kLines - kept.size() + i)));
}

// A run that opens a file an earlier run left full starts a fresh one; a file under the limit is appended to.
TEST_F(LogFileLimitTest, AFullFileLeftByAnEarlierRunIsRotatedWhenOpened) {
    std::ofstream(file) << std::string(kLimit, 'x') << "\n";
    ASSERT_TRUE(Log::OpenFile(file));
    Log::Info("first of this run");
    Log::OpenFile({});
    EXPECT_EQ(LinesOf(file), std::vector<std::string>{"first of this run"});
    EXPECT_EQ(fs::file_size(file.string() + ".1"), kLimit + 1);

    ASSERT_TRUE(Log::OpenFile(file));
    Log::Info("second run");
    Log::OpenFile({});
    EXPECT_EQ(LinesOf(file), (std::vector<std::string>{"first of this run", "second run"}));
}

}  // namespace
