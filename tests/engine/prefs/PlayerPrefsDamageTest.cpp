/*
 * Gives PlayerPrefs::Open store files broken in different ways and checks what it leaves in the
 * folder, what it logs and what the store then answers. Each Damage row builds its bytes from
 * nothing or by altering a real store made by SoundStore; the parameterised test writes them to
 * the fixture's file and opens it. SoundStore opens and closes PlayerPrefs itself, so the broken
 * bytes go to disk only once that store is closed. The last test covers the log beside a damaged
 * store and two damaged stores in a row.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/prefs/PrefsFixture.h"

using engine::PlayerPrefs;
using PlayerPrefsDamageTest = PrefsFixture;

namespace {

constexpr size_t kPageSize = 4096;  // SQLite's default page size; page 2 holds the prefs table

// The pattern has to match the whole name, so a log moved along as "...-wal" is not counted as a
// store. A directory is listed in no particular order; sorting puts a name without the last number
// before the same name with one, so callers can tell the earlier file from the later.
std::vector<std::filesystem::path> DamagedFiles(const std::filesystem::path& dir) {
    const std::regex name(R"(prefs\.db\.damaged-\d{8}-\d{6}(-\d+)?)");
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// A real store holding "coin", closed so that everything is in the main file.
std::string SoundStore(const std::filesystem::path& file) {
    EXPECT_TRUE(PlayerPrefs::Open(file));
    PlayerPrefs::SetInt("coin", 40);
    PlayerPrefs::Close();
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Damage {
    const char* name;
    std::string (*make)(const std::filesystem::path& file);  // returns the damaged bytes
};

const Damage kDamages[] = {
    {"NotADatabase", [](const std::filesystem::path&) { return std::string(3 * kPageSize, '\x5a'); }},
    {"TablePageOverwritten",
     [](const std::filesystem::path& file) {
         std::string bytes = SoundStore(file);
         // Only bytes 4096 to 8191 change. The first page, with the SQLite header and the schema,
         // stays intact, so the file still looks like a database until the table itself is read.
         bytes.replace(kPageSize, kPageSize, kPageSize, '\xa5');
         return bytes;
     }},
    {"TableWithOtherColumns",
     [](const std::filesystem::path& file) {
         std::string bytes = SoundStore(file);
         const size_t at = bytes.find(", value)");
         EXPECT_NE(at, std::string::npos);
         // The schema keeps the CREATE TABLE text as written. Both strings are 8 characters long,
         // so no offset or record length shifts and the file stays a valid database whose table
         // merely has a different column.
         bytes.replace(at, 8, ", other)");
         return bytes;
     }},
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedStore : public PrefsFixture, public ::testing::WithParamInterface<Damage> {};

}  // namespace

TEST_P(DamagedStore, IsMovedAsideReportedAndReplacedByAFreshStore) {
    const std::string damaged = GetParam().make(file);
    WriteBytes(file, damaged);
    // Making the damage may already have opened a store, so the count starts afresh for the open
    // under test.
    errors.clear();

    EXPECT_TRUE(PlayerPrefs::Open(file));

    const std::vector<std::filesystem::path> aside = DamagedFiles(dir);
    ASSERT_EQ(aside.size(), 1u);
    // Compared inside EXPECT_TRUE so that a failure does not print whole pages of binary data.
    EXPECT_TRUE(ReadBytes(aside[0]) == damaged) << "the damaged file was changed";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(aside[0].string()), std::string::npos) << errors[0];

    EXPECT_FALSE(PlayerPrefs::HasKey("coin"));
    PlayerPrefs::SetInt("coin", 3);
    // Opening again reads from disk, which shows that the fresh store really saves to the file.
    ASSERT_TRUE(PlayerPrefs::Open(file));
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 3);
    EXPECT_EQ(errors.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Prefs, DamagedStore, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerPrefsDamageTest, DamagedStoreTakesItsLogAlongAndNeverReplacesAnEarlierOne) {
    // The log of a damaged store holds rows written after its last checkpoint; they must stay with it.
    const std::filesystem::path other = dir / "other.db";
    SoundStore(other);
    ASSERT_TRUE(PlayerPrefs::Open(other));
    PlayerPrefs::SetInt("ghost", 1);
    // The log is copied while the other store is still open, because closing it would move "ghost"
    // into the main file and remove the log.
    std::filesystem::copy_file(other.string() + "-wal", file.string() + "-wal");
    const std::string log = ReadBytes(file.string() + "-wal");
    PlayerPrefs::Close();

    WriteBytes(file, "first damaged store");
    EXPECT_TRUE(PlayerPrefs::Open(file));
    // Had the old log stayed beside the fresh store, its rows could have turned up there.
    EXPECT_FALSE(PlayerPrefs::HasKey("ghost"));
    PlayerPrefs::Close();
    WriteBytes(file, "second damaged store");
    EXPECT_TRUE(PlayerPrefs::Open(file));

    const std::vector<std::filesystem::path> aside = DamagedFiles(dir);
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_EQ(ReadBytes(aside[0]), "first damaged store");
    EXPECT_EQ(ReadBytes(aside[1]), "second damaged store");
    EXPECT_TRUE(ReadBytes(aside[0].string() + "-wal") == log) << "the log did not follow its store";
    EXPECT_EQ(errors.size(), 2u);
}
