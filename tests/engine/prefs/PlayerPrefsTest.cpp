/*
 * Checks the everyday contract of PlayerPrefs: what is written comes back unchanged, under its own
 * type, from memory and after the file is reopened. Entries() is the shared table; WriteEntries
 * stores it and ExpectEntries compares it, so the same checks run before and after a reopen. The
 * other tests cover type mismatches, deletions, the move between the in-memory store and a file,
 * and a path where no file can be made. The store is static state shared by the whole process, so
 * they rely on the fixture resetting it around each test.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <variant>

#include "tests/engine/prefs/PrefsFixture.h"

using engine::PlayerPrefs;
using PlayerPrefsTest = PrefsFixture;

namespace {

struct Entry {
    std::string key;
    // The alternative held decides which setter writes the entry and which getter reads it back.
    std::variant<int, float, std::string> value;
};

// Awkward keys and values: quotes, statement separators and NULs must be stored verbatim.
const std::vector<Entry>& Entries() {
    // Texts with a NUL inside are given with their length, 3, because building a string from a
    // plain literal would stop at the NUL and keep only the first letter.
    static const std::vector<Entry> entries = {
        {"coin", 1234},
        {"int_min", INT_MIN},
        {"int_max", INT_MAX},
        {"fov_seting", 0.5f},
        {"tiny", 1e-30f},
        {"huge", std::numeric_limits<float>::max()},
        {"infinite", -std::numeric_limits<float>::infinity()},
        {"not_a_number", std::numeric_limits<float>::quiet_NaN()},
        {"selected_world_id", std::string("World_2")},
        {"empty_text", std::string()},
        {"utf8", std::string("Zo\xc3\xab \xe2\x9c\x93")},
        {"with_nul", std::string("a\0b", 3)},
        {"it's", 1},
        {"a\"b", 2},
        {"x'); DROP TABLE prefs; --", 3},
        {"k;DELETE FROM prefs;", std::string("v'; --")},
        {"?1", 4},
        {"", 5},
        {std::string("k\0z", 3), 6},
    };
    return entries;
}

// One of three overloads that let a single generic visitor reach the right setter by the type of
// the value.
void Write(const std::string& key, int value) {
    PlayerPrefs::SetInt(key, value);
}
void Write(const std::string& key, float value) {
    PlayerPrefs::SetFloat(key, value);
}
void Write(const std::string& key, const std::string& value) {
    PlayerPrefs::SetString(key, value);
}

void WriteEntries() {
    for (const Entry& entry : Entries()) {
        // The visitor sees the value as int, float or string, and overload resolution picks the
        // matching Write.
        std::visit([&](const auto& value) { Write(entry.key, value); }, entry.value);
    }
}

void ExpectEntries() {
    for (const Entry& entry : Entries()) {
        SCOPED_TRACE("key \"" + entry.key + "\"");
        EXPECT_TRUE(PlayerPrefs::HasKey(entry.key));
        if (const int* number = std::get_if<int>(&entry.value)) {
            // The default 7 is none of the stored numbers, so a lost entry cannot pass for a value
            // that was read. The float and string defaults below are chosen the same way.
            EXPECT_EQ(PlayerPrefs::GetInt(entry.key, 7), *number);
        }
        if (const float* real = std::get_if<float>(&entry.value)) {
            const float read = PlayerPrefs::GetFloat(entry.key, 7.f);
            // NaN is unequal even to itself, so it needs its own check.
            if (std::isnan(*real)) {
                EXPECT_TRUE(std::isnan(read));
            } else {
                EXPECT_EQ(read, *real);
            }
        }
        if (const auto* text = std::get_if<std::string>(&entry.value)) {
            EXPECT_EQ(PlayerPrefs::GetString(entry.key, "default"), *text);
        }
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));  // "k\0z" is a key of its own
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing", 0.25f), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "default"), "default");
}

}  // namespace

TEST_F(PlayerPrefsTest, ValuesAndKeysComeBackVerbatimAfterReopening) {
    // The folder "data" does not exist yet; opening the store has to create it.
    const std::filesystem::path nested = dir / "data" / "prefs.db";
    ASSERT_TRUE(PlayerPrefs::Open(nested));
    WriteEntries();
    ExpectEntries();

    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::HasKey("coin"));  // back to a fresh in-memory store
    // After Close the values are gone from memory, so this second pass can only be fed by the
    // file.
    ASSERT_TRUE(PlayerPrefs::Open(nested));
    ExpectEntries();
    EXPECT_TRUE(errors.empty());
}

// Numbers are not converted between types: a stored "12" read as an int gives the default, and so
// does 2.5. When a key is written again with another type, the new type wins: after 5 and then
// 1.f, GetInt gives -1.
TEST_F(PlayerPrefsTest, ReadingWithAnotherTypeGivesTheDefault) {
    struct Case {
        const char* name;
        void (*write)();
        int expectedInt;
        float expectedFloat;
        std::string expectedString;
    };
    const Case cases[] = {
        {"int", [] { PlayerPrefs::SetInt("k", 5); }, 5, -1.f, "default"},
        {"float", [] { PlayerPrefs::SetFloat("k", 2.5f); }, -1, 2.5f, "default"},
        {"string of digits", [] { PlayerPrefs::SetString("k", "12"); }, -1, -1.f, "12"},
        {"float over int",
         [] {
             PlayerPrefs::SetInt("k", 5);
             PlayerPrefs::SetFloat("k", 1.f);
         },
         -1, 1.f, "default"},
    };
    ASSERT_TRUE(PlayerPrefs::Open(file));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the key "k", so each has to start without the value of the one before.
        PlayerPrefs::DeleteAll();
        c.write();
        EXPECT_EQ(PlayerPrefs::GetInt("k", -1), c.expectedInt);
        EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.f), c.expectedFloat);
        EXPECT_EQ(PlayerPrefs::GetString("k", "default"), c.expectedString);
        EXPECT_TRUE(PlayerPrefs::HasKey("k"));
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(PlayerPrefsTest, DeletionsLastAcrossReopening) {
    ASSERT_TRUE(PlayerPrefs::Open(file));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetFloat("b", 2.f);
    PlayerPrefs::SetString("c", "3");
    PlayerPrefs::DeleteKey("b");
    // Deleting a key that does not exist must pass silently; the check of errors at the end would
    // catch a complaint.
    PlayerPrefs::DeleteKey("never_written");
    ASSERT_TRUE(PlayerPrefs::Open(file));
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetFloat("b", 9.f), 9.f);
    EXPECT_TRUE(PlayerPrefs::HasKey("c"));

    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Open(file));
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    // The store must still accept writes after it has been emptied.
    PlayerPrefs::SetInt("a", 4);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 4);
    EXPECT_TRUE(errors.empty());
}

// The fixture's reset leaves no file open, so the test starts on the in-memory store. Values set
// there are not carried over when a file opens, and values of the file do not stay in memory after
// the reset.
TEST_F(PlayerPrefsTest, MemoryStoreServesUntilAFileOpensAndAgainAfterShutdown) {
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_TRUE(PlayerPrefs::FilePath().empty());
    PlayerPrefs::SetInt("coin", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 3);

    ASSERT_TRUE(PlayerPrefs::Open(file));
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    EXPECT_EQ(PlayerPrefs::FilePath(), file);
    EXPECT_FALSE(PlayerPrefs::HasKey("coin"));
    PlayerPrefs::SetInt("coin", 9);

    engine::StaticReset::ResetAll();
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_TRUE(PlayerPrefs::FilePath().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("coin"));

    // The 9 comes from the file: it was saved before the reset, without an explicit Close.
    ASSERT_TRUE(PlayerPrefs::Open(file));
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 9);
}

// A regular file stands where the parent folder should be, so making the folder fails whatever the
// user's rights, even for root. The blocking file must be left as it was.
TEST_F(PlayerPrefsTest, PathWhereNoStoreCanBeMadeFallsBackToMemory) {
    const std::filesystem::path blocker = dir / "blocker";
    WriteBytes(blocker, "a file where a folder should be");
    const std::filesystem::path impossible = blocker / "prefs.db";

    EXPECT_FALSE(PlayerPrefs::Open(impossible));
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(impossible.string()), std::string::npos) << errors[0];
    EXPECT_EQ(ReadBytes(blocker), "a file where a folder should be");
    PlayerPrefs::SetString("selected_world_id", "World_1");
    EXPECT_EQ(PlayerPrefs::GetString("selected_world_id"), "World_1");
}
