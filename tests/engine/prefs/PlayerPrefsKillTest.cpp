#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/prefs/PrefsFixture.h"

using engine::PlayerPrefs;
using PlayerPrefsKillTest = PrefsFixture;

namespace {

constexpr int kWrites = 1000;
constexpr int kKillAfter = 200;

std::string KeyOf(int i) {
    return "key_" + std::to_string(i);
}
int ValueOf(int i) {
    return i * 7 + 1;
}

// The child writes keys one by one and reports each finished write; it never exits by itself.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int reportFd) {
    if (!PlayerPrefs::Open(file)) _exit(2);
    for (int i = 0; i < kWrites; ++i) {
        PlayerPrefs::SetInt(KeyOf(i), ValueOf(i));
        const int done = i + 1;
        if (write(reportFd, &done, sizeof(done)) != sizeof(done)) _exit(3);
    }
    for (;;)
        pause();
}

}  // namespace

TEST_F(PlayerPrefsKillTest, KilledWriterLosesNoFinishedWrite) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    PlayerPrefs::Close();  // no database connection may cross the fork
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        WriteUntilKilled(file, report[1]);
    }
    close(report[1]);

    int reported = 0;
    int done = 0;
    while (reported < kKillAfter && read(report[0], &done, sizeof(done)) == sizeof(done))
        reported = done;
    kill(child, SIGKILL);
    // Reports still in the pipe are writes that finished before the kill.
    while (read(report[0], &done, sizeof(done)) == sizeof(done))
        reported = done;
    close(report[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped before it was killed";
    ASSERT_GE(reported, kKillAfter);

    ASSERT_TRUE(PlayerPrefs::Open(file));
    EXPECT_TRUE(errors.empty());
    int lost = 0;
    for (int i = 0; i < reported; ++i) {
        if (PlayerPrefs::GetInt(KeyOf(i), -1) != ValueOf(i)) ++lost;
    }
    EXPECT_EQ(lost, 0) << "of " << reported << " reported writes";
    // A write cut short by the kill is either whole or absent.
    for (int i = reported; i < kWrites; ++i) {
        if (PlayerPrefs::HasKey(KeyOf(i))) {
            EXPECT_EQ(PlayerPrefs::GetInt(KeyOf(i), -1), ValueOf(i)) << KeyOf(i);
        }
    }
}
