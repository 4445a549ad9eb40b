/*
 * Checks that the writes of a PrefsBatch reach the file together or not at all, even when the
 * process is killed. RunAndKill forks a child that plays a session, waits for its one-byte report,
 * kills it and opens the same file in the parent, where the test then looks at what was saved.
 * Each test runs twice, with the kill before and after the end of the batch. The session must
 * report only at the point where it is to die.
 */
#include "engine/prefs/PrefsBatch.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/prefs/PrefsFixture.h"

using engine::PlayerPrefs;
using engine::PrefsBatch;

namespace {

constexpr int kKeys = 50;

std::string BatchKeyOf(int i) {
    return "key_" + std::to_string(i);
}

struct KillCase {
    const char* name;
    bool endBeforeKill;
};

class PrefsBatchKill : public PrefsFixture, public ::testing::WithParamInterface<KillCase> {
  protected:
    // Runs `session` in a child that reports when it is done and is then killed where it stands.
    void RunAndKill(void (*session)(bool endBeforeKill, int reportFd)) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        PlayerPrefs::Close();  // no database connection may cross the fork
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child leaves only by _exit or by the kill, so it never runs the parent's remaining
        // tests or cleanup. The exit codes differ to show which step stopped it.
        if (child == 0) {
            close(report[0]);
            if (!PlayerPrefs::Open(file)) _exit(2);
            session(GetParam().endBeforeKill, report[1]);
            _exit(3);
        }
        // The parent must drop its own write end, or the read below would wait forever if the
        // child died without reporting.
        close(report[1]);
        char done = 0;
        const bool reported = read(report[0], &done, 1) == 1;
        // Sent whether or not the child reported, so that waitpid cannot hang on one that is still
        // running.
        kill(child, SIGKILL);
        close(report[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(reported) << "the session stopped before it was done";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        ASSERT_TRUE(PlayerPrefs::Open(file));
    }
};

// It never returns, so no destructor of the session runs: a batch still open here is still open at
// the kill.
[[noreturn]] void ReportAndWait(int reportFd) {
    const char done = 1;
    if (write(reportFd, &done, 1) != 1) _exit(4);
    for (;;)
        pause();
}

void PrintTo(const KillCase& c, std::ostream* out) {
    *out << c.name;
}

const KillCase kKillCases[] = {{"KilledInsideTheBatch", false}, {"KilledAfterTheBatchEnded", true}};

}  // namespace

TEST_P(PrefsBatchKill, WritesOfABatchAreSavedTogetherWhenItEndsOrNotAtAll) {
    RunAndKill([](bool endBeforeKill, int reportFd) {
        PlayerPrefs::SetInt("before", 1);
        // Held in an optional so that reset() can end the batch at a chosen point instead of at
        // the end of the scope.
        std::optional<PrefsBatch> batch(std::in_place);
        for (int i = 0; i < kKeys; ++i) {
            PlayerPrefs::SetInt(BatchKeyOf(i), i);
            // An inner batch ending commits nothing: it belongs to the outer one.
            PrefsBatch inner;
            PlayerPrefs::SetString("inner", "x");
        }
        PlayerPrefs::DeleteKey("before");
        if (PlayerPrefs::GetInt(BatchKeyOf(kKeys - 1), -1) != kKeys - 1) _exit(5);  // reads see the batch
        if (endBeforeKill) batch.reset();
        ReportAndWait(reportFd);
    });
    const bool saved = GetParam().endBeforeKill;
    // "before" was saved ahead of the batch and deleted inside it, so it survives exactly when the
    // batch does not.
    EXPECT_EQ(PlayerPrefs::HasKey("before"), !saved);
    EXPECT_EQ(PlayerPrefs::HasKey("inner"), saved);
    int found = 0;
    // Adds 1 for each key that holds its own number, so a partly saved batch would give a count
    // between 0 and 50.
    for (int i = 0; i < kKeys; ++i)
        found += PlayerPrefs::GetInt(BatchKeyOf(i), -1) == i;
    EXPECT_EQ(found, saved ? kKeys : 0);
    EXPECT_TRUE(errors.empty());
}

TEST_P(PrefsBatchKill, WipeAndRefillInOneBatchNeverLeavesTheStoreEmpty) {
    RunAndKill([](bool endBeforeKill, int reportFd) {
        PlayerPrefs::SetInt("coin", 50);
        PlayerPrefs::SetInt("owned_blue", 1);
        std::optional<PrefsBatch> batch(std::in_place);
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("owned_blue", 1);
        if (endBeforeKill) batch.reset();
        ReportAndWait(reportFd);
    });
    // Without the batch's end the old pair is still there, coin included; with it only the
    // refilled key is. "owned_blue" is present either way, which a wipe saved on its own would
    // break.
    EXPECT_EQ(PlayerPrefs::HasKey("coin"), !GetParam().endBeforeKill);
    EXPECT_EQ(PlayerPrefs::GetInt("owned_blue"), 1);
}

INSTANTIATE_TEST_SUITE_P(Prefs, PrefsBatchKill, ::testing::ValuesIn(kKillCases),
                         [](const auto& info) { return std::string(info.param.name); });
