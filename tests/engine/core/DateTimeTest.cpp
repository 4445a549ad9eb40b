/*
 * Checks DateTime from four sides: calendar fields against ticks of 100 ns, arithmetic that clamps
 * at the ends of the calendar, the 64-bit binary form, and the text form. Equality between two
 * DateTime values looks at ticks alone, so tests that care about the kind compare Kind()
 * separately. Tests that need a particular zone use the fixture, which changes TZ for the whole
 * process and puts it back in TearDown. The clock is shared static state as well, so the test that
 * overrides it also resets it.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/StaticReset.h"
#include "tests/support/LogCapture.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

namespace {

// The two top bits of the binary form carry the kind. Ticks fit in the 62 bits below: the last
// tick of year 9999 is about 3.16e18, and 2^62 is about 4.61e18.
constexpr int64_t UtcBit = 0x4000'0000'0000'0000ll;
// The literal is unsigned because bit 63 does not fit a positive int64_t; the cast turns it into
// the sign bit, so the binary form of a Local value is negative.
constexpr int64_t LocalBit = static_cast<int64_t>(0x8000'0000'0000'0000ull);

// Puts the process in a time zone for the test and restores the previous one afterwards.
class DateTimeZoneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The text is copied because a later setenv may invalidate the pointer getenv returned.
        if (const char* zone = std::getenv("TZ")) saved_ = zone;
    }
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // The C library keeps the zone it last read, so it has to be made to read TZ again.
        tzset();
    }
    static void UseZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

  private:
    // Empty means TZ was not set at all, which is a different state from TZ set to an empty
    // string.
    std::optional<std::string> saved_;
};

}  // namespace

TEST(DateTimeTest, CalendarComponentsMatchTicks) {
    struct Case {
        int year, month, day, hour, minute, second;
        int64_t ticks;
        int dayOfYear;
    };
    // The last column shows the leap rules: 2000-02-29 is day 31 + 29 = 60, and December 31 is day
    // 366 in 2024 but 365 in 2023.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 1},
        {1970, 1, 1, 0, 0, 0, 621'355'968'000'000'000, 1},
        {2000, 2, 29, 12, 30, 15, 630'874'242'150'000'000, 60},
        {2024, 12, 31, 23, 55, 0, 638'712'861'000'000'000, 366},
        {2023, 12, 31, 0, 0, 0, 638'395'776'000'000'000, 365},
    };
    for (const Case& c : cases) {
        const DateTime value(c.year, c.month, c.day, c.hour, c.minute, c.second);
        SCOPED_TRACE(value.ToString());
        EXPECT_EQ(value.Ticks(), c.ticks);
        const DateTime fromTicks(c.ticks);
        EXPECT_EQ(fromTicks.Year(), c.year);
        EXPECT_EQ(fromTicks.Month(), c.month);
        EXPECT_EQ(fromTicks.Day(), c.day);
        EXPECT_EQ(fromTicks.Hour(), c.hour);
        EXPECT_EQ(fromTicks.Minute(), c.minute);
        EXPECT_EQ(fromTicks.Second(), c.second);
        EXPECT_EQ(fromTicks.DayOfYear(), c.dayOfYear);
    }
    // 9,999,999 ticks are one short of a second, so this is the last tick of year 9999.
    EXPECT_EQ((DateTime(9999, 12, 31, 23, 59, 59) + TimeSpan(9'999'999)), DateTime::MaxValue);
    EXPECT_EQ(DateTime::MinValue.Ticks(), 0);
}

TEST(DateTimeTest, ArithmeticCrossesDaysAndYears) {
    const DateTime lateEvening(2024, 12, 31, 23, 55, 0, DateTimeKind::Local);
    const DateTime nextYear = lateEvening.AddMinutes(10);
    // The first 19 characters hold date and time; what follows for a Local value is an offset that
    // depends on the machine's zone.
    EXPECT_EQ(nextYear.ToString().substr(0, 19), "2025-01-01T00:05:00");
    EXPECT_EQ(nextYear.Kind(), DateTimeKind::Local);
    EXPECT_EQ(nextYear.Date().ToString().substr(0, 19), "2025-01-01T00:00:00");
    EXPECT_DOUBLE_EQ((nextYear - lateEvening).TotalMinutes(), 10.0);
    EXPECT_DOUBLE_EQ((lateEvening - nextYear).TotalSeconds(), -600.0);
    EXPECT_EQ(lateEvening.AddSeconds(1.5).Ticks() - lateEvening.Ticks(), 15'000'000);
    EXPECT_EQ(lateEvening.AddDays(-366).Date().ToString().substr(0, 10), "2023-12-31");
    // The leap day counts: February 28 to 29, to March 1, to March 2 makes 3 days.
    EXPECT_DOUBLE_EQ((DateTime(2024, 3, 2) - DateTime(2024, 2, 28)).TotalDays(), 3.0);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(5400).TotalHours(), 1.5);
}

TEST(DateTimeTest, ComparisonsLookAtTicksOnly) {
    const DateTime utc(2024, 5, 1, 8, 0, 0, DateTimeKind::Utc);
    const DateTime local(2024, 5, 1, 8, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    // 0.0001 s is 1,000 ticks, so the step is not lost in the conversion from double.
    EXPECT_LT(utc, utc.AddSeconds(0.0001));
    EXPECT_GT(DateTime(2025, 1, 1), DateTime(2024, 12, 31, 23, 59, 59));
}

TEST(DateTimeTest, LeavingTheCalendarClampsAndReportsIt) {
    LogCapture log;
    EXPECT_EQ(DateTime::MaxValue.AddDays(1), DateTime::MaxValue);
    EXPECT_EQ(DateTime::MinValue.AddSeconds(-1), DateTime::MinValue);
    // 1e300 seconds has no int64_t tick count, so the amount must be caught before the conversion,
    // not after the addition.
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(1e300), DateTime::MaxValue);
    EXPECT_EQ(log.Errors().size(), 3u);
    EXPECT_TRUE(log.HasError("DateTime::AddTicks"));
}

TEST(DateTimeTest, BinaryFormOfUtcAndUnspecifiedIsTheirTicksAndKind) {
    const DateTime utc(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToBinary(), 638'396'640'000'000'000 | UtcBit);
    const DateTime plain(2024, 1, 1);
    EXPECT_EQ(plain.ToBinary(), 638'396'640'000'000'000);
    for (const DateTime& value : {utc, plain, DateTime::MaxValue, DateTime::MinValue}) {
        const DateTime read = DateTime::FromBinary(value.ToBinary());
        EXPECT_EQ(read.Ticks(), value.Ticks());
        // Compared on its own because == would accept a value that lost its kind.
        EXPECT_EQ(read.Kind(), value.Kind());
    }
}

TEST(DateTimeTest, BinaryThatNoDateTimeWritesIsRejected) {
    LogCapture log;
    // A Local value may fall just outside the calendar once shifted to UTC, so its two cases go
    // two days past either end, more than any zone offset. The last one is two days before tick 0,
    // a negative count wrapped by adding 2^62.
    for (const int64_t data : {DateTime::MaxTicks + 1, (DateTime::MaxTicks + 1) | UtcBit,
                               (DateTime::MaxTicks + 2 * TimeSpan::TicksPerDay) | LocalBit,
                               (UtcBit - 2 * TimeSpan::TicksPerDay) | LocalBit}) {
        SCOPED_TRACE(data);
        EXPECT_FALSE(DateTime::TryFromBinary(data).has_value());
        EXPECT_EQ(DateTime::FromBinary(data), DateTime::MinValue);
    }
    // Each value is refused twice, by TryFromBinary and by FromBinary, yet leaves one error.
    EXPECT_EQ(log.Errors().size(), 4u);
    EXPECT_TRUE(log.HasError("DateTime::FromBinary"));
}

TEST_F(DateTimeZoneTest, LocalTimesFollowTheZoneRules) {
    UseZone("America/New_York");
    struct Case {
        DateTime local;
        DateTime utc;
    };
    // Noon in New York is 17:00 UTC in January (UTC-5) and 16:00 in July (UTC-4). The repeated
    // 01:30 would be 05:30 UTC if it were read as daylight time.
    const Case cases[] = {
        {DateTime(2024, 1, 15, 12, 0, 0, DateTimeKind::Local),
         DateTime(2024, 1, 15, 17, 0, 0, DateTimeKind::Utc)},
        {DateTime(2024, 7, 15, 12, 0, 0, DateTimeKind::Local),
         DateTime(2024, 7, 15, 16, 0, 0, DateTimeKind::Utc)},
        // Skipped by the spring change and repeated by the autumn one: both read as standard time.
        {DateTime(2024, 3, 10, 2, 30, 0, DateTimeKind::Local),
         DateTime(2024, 3, 10, 7, 30, 0, DateTimeKind::Utc)},
        {DateTime(2024, 11, 3, 1, 30, 0, DateTimeKind::Local),
         DateTime(2024, 11, 3, 6, 30, 0, DateTimeKind::Utc)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.local.ToString());
        const DateTime utc = c.local.ToUniversalTime();
        EXPECT_EQ(utc, c.utc);
        EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    }
    EXPECT_EQ(DateTime(2024, 7, 15, 16, 0, 0, DateTimeKind::Utc).ToLocalTime(),
              DateTime(2024, 7, 15, 12, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(DateTime(2024, 1, 15, 12, 0, 0, DateTimeKind::Local).ToString(), "2024-01-15T12:00:00-05:00");
}

TEST_F(DateTimeZoneTest, LocalBinaryIsTheUtcInstantAndReadsBackInAnyZone) {
    UseZone("Asia/Ho_Chi_Minh");  // UTC+7, no daylight saving
    const DateTime local(2024, 12, 31, 23, 55, 0, DateTimeKind::Local);
    const int64_t binary = local.ToBinary();
    // 23:55 at UTC+7 is 16:55 UTC, and those are the ticks stored under the Local bit.
    EXPECT_EQ(binary, DateTime(2024, 12, 31, 16, 55, 0).Ticks() | LocalBit);

    const DateTime sameZone = DateTime::FromBinary(binary);
    EXPECT_EQ(sameZone.Ticks(), local.Ticks());
    EXPECT_EQ(sameZone.Kind(), DateTimeKind::Local);

    // The zone changes between writing and reading: the stored 16:55 UTC now reads as 11:55 at
    // UTC-5, a different clock time for the same instant.
    UseZone("America/New_York");
    const DateTime otherZone = DateTime::FromBinary(binary);
    EXPECT_EQ(otherZone.Kind(), DateTimeKind::Local);
    EXPECT_EQ(otherZone.ToString(), "2024-12-31T11:55:00-05:00");
    EXPECT_EQ(otherZone.ToUniversalTime(), DateTime(2024, 12, 31, 16, 55, 0, DateTimeKind::Utc));
}

TEST_F(DateTimeZoneTest, EarliestLocalTimeSurvivesTheBinaryForm) {
    // East of Greenwich, 0001-01-01 00:00 local is before year 1 in UTC; the form wraps it.
    UseZone("Asia/Tokyo");
    const DateTime earliest(0, DateTimeKind::Local);
    const DateTime read = DateTime::FromBinary(earliest.ToBinary());
    EXPECT_EQ(read.Ticks(), 0);
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
}

TEST_F(DateTimeZoneTest, ClockOverrideDrivesNowUntilReset) {
    UseZone("Asia/Ho_Chi_Minh");
    const int64_t fixed = DateTime(2024, 12, 31, 16, 55, 0).Ticks();
    // The clock yields UTC ticks, and Now() applies the zone: 16:55 becomes 23:55. Capturing by
    // copy keeps the callback free of references to this test's stack.
    DateTime::SetClock([fixed] { return fixed; });
    EXPECT_EQ(DateTime::UtcNow(), DateTime(fixed, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now().ToString(), "2024-12-31T23:55:00+07:00");

    engine::StaticReset::ResetAll();
    EXPECT_GE(DateTime::UtcNow().Year(), 2024);  // the system clock again
    // Set again because ResetAll has already dropped the first override; now ResetClock alone has
    // to remove it.
    DateTime::SetClock([fixed] { return fixed; });
    DateTime::ResetClock();
    EXPECT_NE(DateTime::UtcNow().Ticks(), fixed);
}

TEST(DateTimeTest, TextFormReadsBack) {
    const DateTime values[] = {
        DateTime(2024, 12, 31, 23, 55, 0),
        DateTime(2024, 12, 31, 23, 55, 0, DateTimeKind::Utc),
        DateTime(2024, 2, 29, 6, 7, 8, DateTimeKind::Utc) + TimeSpan(1),
    };
    EXPECT_EQ(values[0].ToString(), "2024-12-31T23:55:00");
    EXPECT_EQ(values[1].ToString(), "2024-12-31T23:55:00Z");
    // One tick is the seventh decimal of a second; the two values above have no fraction and print
    // none.
    EXPECT_EQ(values[2].ToString(), "2024-02-29T06:07:08.0000001Z");
    for (const DateTime& value : values) {
        const std::optional<DateTime> read = DateTime::TryParse(value.ToString());
        ASSERT_TRUE(read.has_value()) << value;
        EXPECT_EQ(read->Ticks(), value.Ticks());
        EXPECT_EQ(read->Kind(), value.Kind());
    }
    // A space may stand in for the T, and a short fraction is scaled by its place: .5 is 500 ms.
    const std::optional<DateTime> spaced = DateTime::TryParse("2024-12-31 23:55:00.5");
    ASSERT_TRUE(spaced.has_value());
    EXPECT_EQ(spaced->Millisecond(), 500);
}

TEST_F(DateTimeZoneTest, TextWithAnOffsetReadsAsTheSameInstantLocally) {
    UseZone("Asia/Ho_Chi_Minh");
    // 11:55 at UTC-5 is 16:55 UTC, which is 23:55 at UTC+7. The offset in the text is used to find
    // the instant and is not kept.
    const std::optional<DateTime> read = DateTime::TryParse("2024-12-31T11:55:00-05:00");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Kind(), DateTimeKind::Local);
    EXPECT_EQ(read->ToString(), "2024-12-31T23:55:00+07:00");
}

TEST(DateTimeTest, TextThatIsNoDateTimeIsRejected) {
    // Some of these are close to valid: eight decimals are finer than a tick, a dot needs digits
    // after it, an offset hour needs two digits, and 0001-01-01T00:00:00+01:00 would be an hour
    // before year 1 in UTC.
    for (const char* text :
         {"", "2024-12-31", "2024-13-01T00:00:00", "2023-02-29T00:00:00", "2024-01-01T24:00:00",
          "2024-01-01T00:60:00", "2024-01-01T00:00:00.", "2024-01-01T00:00:00.12345678",
          "2024-01-01T00:00:00Zx", "2024-01-01T00:00:00+7:00", "0000-01-01T00:00:00",
          "0001-01-01T00:00:00+01:00", "24-01-01T00:00:00", "2024-01-01x00:00:00"}) {
        EXPECT_FALSE(DateTime::TryParse(text).has_value()) << text;
    }
}
