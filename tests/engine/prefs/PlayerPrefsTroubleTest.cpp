/*
 * Runs PlayerPrefs against a disk that refuses writes, simulated by FileSizeLimit, and checks that
 * stored data survives, that the session stays playable and that one error tells of it. Each test
 * lets the limit live in an inner block, collects results in locals where it needs them, and
 * asserts only after the block, since a failed check would print and printing is not allowed under
 * the limit. Each then opens the file again without the limit, as the next launch would.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsBatch.h"
#include "tests/engine/prefs/FileSizeLimit.h"
#include "tests/engine/prefs/PrefsFixture.h"

using engine::PlayerPrefs;
using PlayerPrefsTroubleTest = PrefsFixture;

namespace {

bool AnyMovedAside(const std::filesystem::path& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
    return false;
}

}  // namespace

// A full disk at start-up says nothing about the store: it must stay where it is, whole, for the next launch.
TEST_F(PlayerPrefsTroubleTest, StoreThatCannotGrowAtStartUpIsKeptAndThisSessionPlaysOnItsValues) {
    // As a killed session leaves it: "coin" in the main file, "gem" only in the log.
    const std::filesystem::path source = dir / "source.db";
    ASSERT_TRUE(PlayerPrefs::Open(source));
    PlayerPrefs::SetInt("coin", 40);
    // Opening again closes the first connection, which moves "coin" from the log into the main
    // file. "gem", written next, stays in the log.
    ASSERT_TRUE(PlayerPrefs::Open(source));
    PlayerPrefs::SetInt("gem", 7);
    // Both files are copied while the source is open; closing it first would fold the log into the
    // main file and leave nothing to recover.
    std::filesystem::copy_file(source, file);
    std::filesystem::copy_file(source.string() + "-wal", file.string() + "-wal");
    PlayerPrefs::Close();
    const std::string store = ReadBytes(file);
    const std::string log = ReadBytes(file.string() + "-wal");

    bool opened = true;
    int coin = 0;
    int gem = 0;
    {
        // A limit of 0 leaves no room for even one byte in any file.
        FileSizeLimit full(0);
        opened = PlayerPrefs::Open(file);
        coin = PlayerPrefs::GetInt("coin");
        gem = PlayerPrefs::GetInt("gem");
        // Refused by the disk, so this 41 can live only in memory; the next launch below reads 40
        // again.
        PlayerPrefs::SetInt("coin", 41);
    }

    EXPECT_FALSE(opened);
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_EQ(coin, 40) << "the session plays on the stored values";
    EXPECT_EQ(gem, 7);
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 41) << "and keeps its own writes in memory";
    // A store that merely could not be written must not be treated as a damaged one.
    EXPECT_FALSE(AnyMovedAside(dir));
    EXPECT_TRUE(ReadBytes(file) == store) << "the store file was changed";
    EXPECT_TRUE(ReadBytes(file.string() + "-wal") == log) << "its log was changed";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("File too large"), std::string::npos) << errors[0];

    ASSERT_TRUE(PlayerPrefs::Open(file)) << "the next launch";
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 40);
    EXPECT_EQ(PlayerPrefs::GetInt("gem"), 7);
    EXPECT_EQ(errors.size(), 1u);
}

// Here there is no file to read from, so the session starts empty. The 3 written under the limit
// stays in memory and is absent once a real store can be made.
TEST_F(PlayerPrefsTroubleTest, NewStoreThatCannotBeWrittenPlaysOnBuiltInValuesAndIsMadeNextLaunch) {
    bool opened = true;
    {
        FileSizeLimit full(0);
        opened = PlayerPrefs::Open(file);
        PlayerPrefs::SetInt("coin", 3);
    }
    EXPECT_FALSE(opened);
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 3);
    EXPECT_FALSE(AnyMovedAside(dir));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("from the built-in values"), std::string::npos) << errors[0];

    ASSERT_TRUE(PlayerPrefs::Open(file));
    EXPECT_FALSE(PlayerPrefs::HasKey("coin"));
    PlayerPrefs::SetInt("coin", 5);
    ASSERT_TRUE(PlayerPrefs::Open(file));
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 5);
}

// Values that belong together are lost together when the disk refuses them, never saved in part.
TEST_F(PlayerPrefsTroubleTest, BatchTheDiskRefusesIsDroppedWholeAndReported) {
    ASSERT_TRUE(PlayerPrefs::Open(file));
    PlayerPrefs::SetInt("coin", 40);
    {
        FileSizeLimit full(0);
        // Declared after the limit, so it is destroyed first: the batch ends, and tries to save,
        // while the disk still refuses writes. In the other order the save would succeed.
        engine::PrefsBatch batch;
        PlayerPrefs::SetInt("coin", 45);
        PlayerPrefs::SetInt("gem", 1);
    }
    // Reads fall back to the state before the batch: the old 40, and no "gem" at all.
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 40);
    EXPECT_FALSE(PlayerPrefs::HasKey("gem"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("None of its writes is saved"), std::string::npos) << errors[0];

    // The failed batch must not leave the store stuck; a single write afterwards is saved as
    // usual.
    PlayerPrefs::SetInt("gem", 2);
    ASSERT_TRUE(PlayerPrefs::Open(file));
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 40);
    EXPECT_EQ(PlayerPrefs::GetInt("gem"), 2);
}
