/*
 * Writes values through the typed helpers and reads them back, looking at the raw stored entries
 * in between to pin down the storage format. Other tests plant raw text first and check how it is
 * read. A missing or empty entry quietly gives the caller's default; text that can't be read gives
 * the default too, but logs an error. The last test does the same for the player settings built on
 * these helpers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Record.h"
#include "engine/prefs/PlayerPrefs.h"
#include "extension/PlayerDatas.h"
#include "extension/PrefsExtension.h"
#include "tests/support/LogCapture.h"

namespace prefs_extension_test {
// A small record with a number and a list, used to test storing whole structures. Its defaulted
// equality lets a value read back be compared in one step.
struct AdSettings {
    int interCapping = 30;
    std::vector<std::string> placements;
    bool operator==(const AdSettings&) const = default;
};
}  // namespace prefs_extension_test

ROOMRUN_DECLARE_RECORD(prefs_extension_test::AdSettings);

#include "engine/core/RecordJson.h"

// The names listed here are the keys in the stored text: a bad interCapping value is reported
// under that name below.
ROOMRUN_RECORD(prefs_extension_test::AdSettings, interCapping, placements);

using engine::Color;
using engine::DateTime;
using engine::DateTimeKind;
using engine::PlayerPrefs;
using prefs_extension_test::AdSettings;
using VornExtension::PlayerDatas;
using VornExtension::PrefsExtension;

namespace {

class PrefsExtensionTest : public ::testing::Test {
  protected:
    engine::Engine engine;
    // Catches logged errors for the whole test, so counts of them include each earlier step of the
    // same test.
    LogCapture log;
};

TEST_F(PrefsExtensionTest, BoolIsTheIntOneOrZeroAndOnlyOneReadsTrue) {
    PrefsExtension::SetBool("flag", true);
    // The default of -1 is never written, so a missing entry can't pass for a stored 0 or 1.
    EXPECT_EQ(PlayerPrefs::GetInt("flag", -1), 1);
    PrefsExtension::SetBool("flag", false);
    EXPECT_EQ(PlayerPrefs::GetInt("flag", -1), 0);
    PlayerPrefs::SetInt("flag", 2);
    // The stored 2 wins over the default of true and still reads false, because only 1 counts as
    // true.
    EXPECT_FALSE(PrefsExtension::GetBool("flag", true));
    EXPECT_TRUE(PrefsExtension::GetBool("missing", true));
    EXPECT_FALSE(PrefsExtension::GetBool("missing", false));
}

TEST_F(PrefsExtensionTest, DateTimeReadsBackTheSameInstant) {
    const DateTime local(2024, 12, 31, 23, 55, 0, DateTimeKind::Local);
    const DateTime utc(2030, 2, 3, 4, 5, 6, DateTimeKind::Utc);
    for (const DateTime& value : {local, utc}) {
        PrefsExtension::SetDateTime("when", value);
        // The stored text is a small JSON object holding the 64-bit binary form, which carries the
        // kind along with the ticks. That is why the kind survives, and it is checked on its own.
        EXPECT_EQ(PlayerPrefs::GetString("when"), "{\"value\":" + std::to_string(value.ToBinary()) + "}");
        const DateTime read = PrefsExtension::GetDateTime("when", DateTime::MinValue);
        EXPECT_EQ(read, value);
        EXPECT_EQ(read.Kind(), value.Kind());
    }
    const DateTime fallback(2000, 1, 1);
    EXPECT_EQ(PrefsExtension::GetDateTime("never", fallback), fallback);
    // An entry that exists but is empty counts as unset, not as damaged, so no error is logged.
    PlayerPrefs::SetString("empty", "");
    EXPECT_EQ(PrefsExtension::GetDateTime("empty", fallback), fallback);
    EXPECT_TRUE(log.Errors().empty());
}

// A fresh run stores its launch, a local time, as a negative number: .NET's binary form keeps the kind in the
// top two bits, and the local kind's is the sign bit. The ticks below it are the launch in universal time.
TEST_F(PrefsExtensionTest, ALocalLaunchIsStoredWithItsKindInTheSignBitAndReadsBackAsThatInstant) {
    // What a run on 2026-12-26 at 10:20:18.0180158 UTC wrote.
    const std::string stored = "{\"value\":-8584033264674595650}";
    const DateTime launchUtc(639338772180180158, DateTimeKind::Utc);
    // Ties the raw tick count to a readable date. A tick is 100 ns, so 180158 ticks are the
    // 0.0180158 s after 10:20:18.
    ASSERT_EQ(launchUtc, DateTime(2026, 12, 26, 10, 20, 18, DateTimeKind::Utc).AddTicks(180158));
    PlayerPrefs::SetString("last_time_login", stored);
    const DateTime read = PlayerDatas::LastTimeLogin();
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
    EXPECT_EQ(read.ToUniversalTime(), launchUtc);
    EXPECT_TRUE(log.Errors().empty()) << "a valid date, whatever its sign";

    PlayerDatas::SetLastTimeLogin(read);
    EXPECT_EQ(PlayerPrefs::GetString("last_time_login"), stored) << "written back the same";
    // The stored number is −2^63 + 639338772180180158: the sign bit marks the local kind, and the
    // rest is the tick count in universal time. The expected bits therefore don't depend on the
    // time zone of the machine.
    const int64_t bits = launchUtc.ToLocalTime().ToBinary();
    EXPECT_LT(bits, 0);
    EXPECT_EQ(static_cast<uint64_t>(bits) >> 62, 2u) << "the local kind";
    EXPECT_EQ(bits & 0x3FFFFFFFFFFFFFFF, launchUtc.Ticks());
}

TEST_F(PrefsExtensionTest, UnreadableStoredTextReadsAsTheDefaultAndIsReported) {
    const DateTime fallback(2000, 1, 1);
    // Four ways to fail: text that is not JSON, a value that is not a number, an array where an
    // object is expected, and 2^62 − 1, which is a number but has more ticks than a date can hold.
    const std::vector<std::string> badDates{"yesterday", "{\"value\":\"x\"}", "[1]",
                                            "{\"value\":4611686018427387903}"};
    for (const std::string& text : badDates) {
        PlayerPrefs::SetString("last_time_login", text);
        EXPECT_EQ(PrefsExtension::GetDateTime("last_time_login", fallback), fallback) << text;
        // A failed read must not overwrite the entry with the default.
        EXPECT_EQ(PlayerPrefs::GetString("last_time_login"), text) << "the stored text is kept";
    }
    // Exactly one error for each bad text, and each names the key, so a damaged entry can be found
    // from the log.
    ASSERT_EQ(log.Errors().size(), badDates.size());
    for (const std::string& error : log.Errors())
        EXPECT_NE(error.find("\"last_time_login\""), std::string::npos) << error;

    // Differs from the record's built-in 30, so the result shows that the caller's fallback came
    // back and not a half-read or default-built record.
    const AdSettings fallbackSettings{.interCapping = 5};
    PlayerPrefs::SetString("Settings", "{\"interCapping\":\"often\"}");
    EXPECT_EQ(PrefsExtension::GetValue("Settings", fallbackSettings), fallbackSettings);
    EXPECT_TRUE(log.HasError("\"Settings\""));
    EXPECT_TRUE(log.HasError("interCapping"));
}

TEST_F(PrefsExtensionTest, RecordsAndVectorsRoundTrip) {
    const AdSettings settings{.interCapping = 45, .placements = {"next_tps", "replay_fps"}};
    PrefsExtension::SetValue("Settings", settings);
    EXPECT_EQ(PrefsExtension::GetValue("Settings", AdSettings{}), settings);
    EXPECT_EQ(PrefsExtension::GetValue("Other", AdSettings{.interCapping = 7}).interCapping, 7);

    PrefsExtension::SetVector3("spawn", {1.5f, -2.f, 3.25f});
    // A vector is kept as separate float entries, the key followed by an axis suffix.
    EXPECT_EQ(PlayerPrefs::GetFloat("spawn_y"), -2.f);
    EXPECT_EQ(PrefsExtension::GetVector3("spawn", {}), engine::Vector3(1.5f, -2.f, 3.25f));
    // Only x is stored here, so each axis falls back by itself: 4 from the entry, 8 and 7 from the
    // default.
    PlayerPrefs::SetFloat("half_x", 4.f);
    EXPECT_EQ(PrefsExtension::GetVector3("half", {9.f, 8.f, 7.f}), engine::Vector3(4.f, 8.f, 7.f));
}

TEST_F(PrefsExtensionTest, ColourIsStoredAsEightHexDigitsAndReadsHtmlForms) {
    // The channels become bytes in red, green, blue, alpha order: 255, 128, 0 and 64 give FF, 80,
    // 00 and 40.
    PrefsExtension::SetColor("tint", Color(1.f, 128.f / 255.f, 0.f, 64.f / 255.f));
    EXPECT_EQ(PlayerPrefs::GetString("tint"), "#FF800040");
    EXPECT_EQ(PrefsExtension::GetColor("tint", {}), Color(1.f, 128.f / 255.f, 0.f, 64.f / 255.f));

    const Color fallback(0.25f, 0.25f, 0.25f, 0.25f);
    struct Case {
        std::string text;
        Color read;
    };
    // In the short forms each digit is doubled, so the 8 in "#F008" becomes 88, which is 136.
    // Without alpha digits the colour is opaque. The failing texts have too few digits, no leading
    // #, digits that are not hexadecimal, or too many digits.
    const std::vector<Case> cases{
        {"#F00", Color(1.f, 0.f, 0.f, 1.f)},
        {"#F008", Color(1.f, 0.f, 0.f, 136.f / 255.f)},
        {"#00ff00", Color(0.f, 1.f, 0.f, 1.f)},
        {"#0000FF80", Color(0.f, 0.f, 1.f, 128.f / 255.f)},
        {"Grey", Color(128.f / 255.f, 128.f / 255.f, 128.f / 255.f, 1.f)},
        {"#12", fallback},
        {"FF0000", fallback},
        {"#GG0000", fallback},
        {"#FF0000FF00", fallback},
        {"", fallback},
    };
    for (const Case& c : cases) {
        PlayerPrefs::SetString("tint", c.text);
        EXPECT_EQ(PrefsExtension::GetColor("tint", fallback), c.read) << "'" << c.text << "'";
    }
    EXPECT_EQ(log.Errors().size(), 4u) << "every unreadable text but the empty one is reported";
}

TEST_F(PrefsExtensionTest, PlayerDatasUseTheirKeysAndDefaults) {
    // Read before anything is written, so these are the defaults.
    EXPECT_TRUE(PlayerDatas::CanVibrate());
    EXPECT_FALSE(PlayerDatas::IsRatedApp());
    EXPECT_EQ(PlayerDatas::RateCount(), 0);
    EXPECT_EQ(PlayerDatas::DayLogin(), 0);
    EXPECT_EQ(PlayerDatas::LastTimeLogin(), DateTime::MinValue);

    std::vector<bool> announced;
    const auto vibrateChanged =
        PlayerDatas::OnChangeVibrateSettingCallback.Add([&](bool value) { announced.push_back(value); });
    PlayerDatas::SetCanVibrate(false);
    PlayerDatas::SetIsRatedApp(true);
    PlayerDatas::SetRateCount(3);
    PlayerDatas::SetDayLogin(4);
    PlayerDatas::SetLastTimeLogin(DateTime(2024, 5, 6, 7, 8, 9, DateTimeKind::Local));
    // Of the five setters called, only the vibration one announces its value, and it does so once.
    EXPECT_EQ(announced, std::vector<bool>{false});
    EXPECT_EQ(PlayerPrefs::GetInt("can_vibrate", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("is_rated_app", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("rate_count", -1), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("day_login", -1), 4);
    EXPECT_EQ(PrefsExtension::GetDateTime("last_time_login", DateTime::MinValue),
              DateTime(2024, 5, 6, 7, 8, 9, DateTimeKind::Local));
}

}  // namespace
