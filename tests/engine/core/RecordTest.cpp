/*
 * Checks that RecordCodec turns plain structs into JSON and back, using the member lists given to
 * the record macros. The two structs cover the supported kinds of member, including nested records
 * and lists of lists. Reading starts from a default record and replaces the target only on
 * success, so a target holds either the complete result or what it held before. Failures name the
 * member, with the path through nested records.
 */
#include "engine/core/Record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/RecordJson.h"

namespace record_test {

enum class Mode { Off, On, Auto };

struct Reward {
    int weight = 1;
    std::string name;
    bool operator==(const Reward&) const = default;
};

// The defaults matter to the tests: a member absent from the text has to come back with the value
// given here.
struct Settings {
    bool isShowBanner = true;
    int maxClick = 3;
    float maxTime = 10.f;
    std::string title = "default";
    std::vector<int> levels;
    std::vector<Reward> rewards;
    Reward main;
    engine::DateTime lastShown;
    Mode mode = Mode::Off;
    std::vector<std::vector<std::string>> rows;
    int64_t big = 0;
    bool operator==(const Settings&) const = default;
};

}  // namespace record_test

// As a game header does it: declarations next to the types...
ROOMRUN_DECLARE_RECORD(record_test::Reward);
ROOMRUN_DECLARE_RECORD(record_test::Settings);

// ...and the definitions in one source file.
ROOMRUN_RECORD(record_test::Reward, weight, name);
// The order of this list is the order in the JSON text. A member left out of it would not be
// written, and the round trip would then fail.
ROOMRUN_RECORD(record_test::Settings, isShowBanner, maxClick, maxTime, title, levels, rewards, main,
               lastShown, mode, rows, big);

using engine::RecordCodec;
using record_test::Mode;
using record_test::Reward;
using record_test::Settings;

namespace {

// Each member differs from its default, so one that is lost on the way cannot go unnoticed. The
// title needs both UTF-8 and escaped quotes, and the rows differ in length.
Settings FullSettings() {
    Settings s;
    s.isShowBanner = false;
    s.maxClick = -7;
    // 0.1 has no exact binary form, so the written digits must be enough to give back the same
    // float.
    s.maxTime = 0.1f;
    s.title = "caf\xC3\xA9 \"quoted\"";
    s.levels = {1, 2, 3};
    s.rewards = {{5, "coin"}, {0, "skin"}};
    s.main = {9, "hat"};
    s.lastShown = engine::DateTime(2024, 12, 31, 23, 55, 0, engine::DateTimeKind::Utc);
    s.mode = Mode::Auto;
    s.rows = {{"key", "value"}, {"only"}};
    s.big = 9'007'199'254'740'993;  // beyond a double's exact integers
    return s;
}

}  // namespace

TEST(RecordTest, RoundTripKeepsEveryMember) {
    const Settings written = FullSettings();
    Settings read;
    std::string error;
    ASSERT_TRUE(RecordCodec<Settings>::FromJson(RecordCodec<Settings>::ToJson(written), read, error))
        << error;
    EXPECT_EQ(read, written);
    // DateTime's == ignores the kind, so the comparison above would not notice its loss.
    EXPECT_EQ(read.lastShown.Kind(), engine::DateTimeKind::Utc);
}

TEST(RecordTest, MembersAreWrittenInDeclarationOrder) {
    EXPECT_EQ(RecordCodec<Reward>::ToJson(Reward{5, "coin"}), R"({"weight":5,"name":"coin"})");
    const std::string text = RecordCodec<Settings>::ToJson(Settings{});
    EXPECT_LT(text.find("\"isShowBanner\""), text.find("\"maxClick\""));
    EXPECT_LT(text.find("\"mode\""), text.find("\"big\""));
    // A default DateTime is tick 0 with no kind bits, which gives the binary number 0.
    EXPECT_NE(text.find(R"("lastShown":0)"), std::string::npos);
}

TEST(RecordTest, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // The target starts out full to show that old contents do not shine through: main ends with
    // the default weight 1, not the 9 it held.
    Settings read = FullSettings();
    std::string error;
    ASSERT_TRUE(RecordCodec<Settings>::FromJson(R"({"maxClick": 7, "unknown": [1], "main": {"name": "cap"}})",
                                                read, error))
        << error;
    Settings expected;
    expected.maxClick = 7;
    expected.main = {1, "cap"};
    EXPECT_EQ(read, expected);
}

TEST(RecordTest, TextThatIsNoRecordFailsWithReasonAndLeavesTheTargetAlone) {
    struct Case {
        const char* text;
        const char* reasonFragment;
    };
    // Range cases sit above the member's type: 3000000000 exceeds an int's 2,147,483,647, 1e39 a
    // float's 3.4e38 and 1e19 an int64_t's 9.2e18. The largest int64_t fits its type, but as a
    // DateTime its tick bits lie far beyond year 9999. Several cases fail at a second element,
    // after the first was read without trouble.
    const Case cases[] = {
        {"", "malformed JSON"},
        {"{\"maxClick\": 3", "malformed JSON"},
        {"{bad}", "malformed JSON"},
        {"{} trailing", "malformed JSON"},
        {"[1, 2]", "expected a JSON object, found array"},
        {"null", "expected a JSON object, found null"},
        {R"({"maxClick": "seven"})", "member \"maxClick\""},
        {R"({"isShowBanner": 1})", "member \"isShowBanner\""},
        {R"({"levels": [1, "two"]})", "member \"levels\""},
        {R"({"rewards": [{"weight": 2}, {"weight": "heavy"}]})", "member \"rewards\": member \"weight\""},
        {R"({"main": 4})", "member \"main\": expected a JSON object"},
        {R"({"lastShown": 9223372036854775807})", "member \"lastShown\""},
        {R"({"maxClick": null})", "member \"maxClick\""},
        // Numbers beyond the member's type: a plain cast would wrap them or be undefined.
        {R"({"maxClick": 1e39})", "member \"maxClick\": 1e+39 is out of range"},
        {R"({"maxClick": 3000000000})", "member \"maxClick\": 3000000000 is out of range"},
        {R"({"maxTime": 1e39})", "member \"maxTime\""},
        {R"({"levels": [1, 1e20]})", "member \"levels\""},
        {R"({"mode": 1e300})", "member \"mode\""},
        {R"({"big": 1e19})", "member \"big\""},
        {R"({"lastShown": 1e39})", "member \"lastShown\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Settings target = FullSettings();
        std::string error;
        EXPECT_FALSE(RecordCodec<Settings>::FromJson(c.text, target, error));
        EXPECT_NE(error.find(c.reasonFragment), std::string::npos) << error;
        // Also rules out a half-filled target, as when the first level was good and the second was
        // not.
        EXPECT_EQ(target, FullSettings());
    }
}

TEST(RecordTest, InvalidUtf8IsWrittenAsReplacementCharacters) {
    Reward reward{1, "bad \xFF byte"};
    const std::string text = RecordCodec<Reward>::ToJson(reward);
    Reward read;
    std::string error;
    ASSERT_TRUE(RecordCodec<Reward>::FromJson(text, read, error)) << error;
    // The one bad byte comes back as U+FFFD, three bytes in UTF-8. The written text is valid, so
    // reading it succeeds, but the original byte is lost.
    EXPECT_EQ(read.name, "bad \xEF\xBF\xBD byte");
}
