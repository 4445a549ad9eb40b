/*
 * Checks that ENGINE_ASSERT aborts with a full message when its condition fails and costs no
 * message when it holds. The failing cases run as death tests, in a child process whose stderr is
 * matched against a pattern.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

namespace {

// The default preset, the one ctest and CI build, is RelWithDebInfo: it defines NDEBUG, which compiles
// <cassert> out. These run there.
class AssertDeathTest : public ::testing::Test {
  protected:
    // This style runs the test binary anew for the child instead of going on from a bare fork,
    // which matters when other threads exist.
    AssertDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(AssertDeathTest, ABrokenCheckAbortsNamingWhatWentWrongItsConditionAndItsPlace) {
    const int lives = 0;
    EXPECT_DEATH(ENGINE_ASSERT(lives > 0, "the player has no life left"),
                 "\\[error\\] assertion failed: the player has no life left \\(lives > 0\\) at "
                 ".*AssertTest\\.cpp:[0-9]+");
}

TEST_F(AssertDeathTest, TheLineReachesStderrWhenTheLogIsQuietAndTheLogsListenersToo) {
    // The block runs in the child, so the quiet setting and the listener do not leak into other
    // tests. The listener has to print, as stderr is what the parent can see.
    EXPECT_DEATH(
        {
            engine::Log::SetQuiet(true);
            [[maybe_unused]] const auto subscription =
                engine::Log::OnLine.Add([](engine::LogLevel level, const std::string& line) {
                    if (level == engine::LogLevel::Error)
                        std::fprintf(stderr, "the log had: %s\n", line.c_str());
                });
            ENGINE_ASSERT(1 + 1 == 3, "arithmetic broke");
        },
        "\\[error\\] assertion failed: arithmetic broke.*the log had: assertion failed: arithmetic broke");
}

TEST(Assert, AHeldCheckEvaluatesItsConditionOnceAndNeverBuildsItsMessage) {
    int evaluations = 0;
    int messagesBuilt = 0;
    const auto message = [&messagesBuilt] {
        ++messagesBuilt;
        return std::string("never shown");
    };
    // A second evaluation would make the counter 2, and calling message() would raise the other
    // one.
    ENGINE_ASSERT(++evaluations == 1, message());
    EXPECT_EQ(evaluations, 1);
    EXPECT_EQ(messagesBuilt, 0);
}

}  // namespace
