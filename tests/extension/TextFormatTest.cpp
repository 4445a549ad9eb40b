/*
 * Checks the text and number helpers: calendar-day comparison, clock texts, string repetition and
 * padding, range tests and byte-to-megabyte conversion. The larger tests walk a table of inputs
 * and expected results and add the input to the failure message. Single checks beside the tables
 * cover borders such as NaN, negative counts and values too large for an int.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "engine/core/DateTime.h"
#include "extension/DateTimeExtension.h"
#include "extension/NumberExtension.h"
#include "extension/StringExtension.h"

using engine::DateTime;
using VornExtension::DateTimeExtension;
using VornExtension::StringExtension;

TEST(DateTimeExtensionTest, IsDayAfterComparesCalendarDatesOnly) {
    struct Case {
        DateTime current;
        DateTime compare;
        bool expected;
    };
    // The first row is ten minutes apart but crosses midnight, so it counts as a later day; the
    // third is 22 hours apart on one date and does not.
    const Case cases[] = {
        {DateTime(2025, 1, 1, 0, 5, 0), DateTime(2024, 12, 31, 23, 55, 0), true},
        {DateTime(2024, 12, 31, 23, 55, 0), DateTime(2025, 1, 1, 0, 5, 0), false},
        {DateTime(2024, 6, 10, 23, 0, 0), DateTime(2024, 6, 10, 1, 0, 0), false},
        {DateTime(2024, 6, 10, 1, 0, 0), DateTime(2024, 6, 10, 23, 0, 0), false},
        {DateTime(2024, 7, 1), DateTime(2024, 6, 30, 23, 59, 59), true},
        {DateTime(2024, 6, 11), DateTime(2024, 6, 10), true},
        {DateTime(2024, 5, 30), DateTime(2024, 6, 1), false},
        {DateTime(2024, 1, 1), DateTime::MinValue, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeExtension::IsDayAfter(c.current, c.compare), c.expected)
            << c.current << " vs " << c.compare;
    }
}

TEST(DateTimeExtensionTest, ClockTexts) {
    struct Case {
        int seconds;
        const char* minutes;
        const char* hours;
    };
    // The leading field is not wrapped and two digits are only its minimum width: 3725 s is 62:05
    // without hours, and 360000 s is 100:00:00 with them.
    const Case cases[] = {
        {0, "00:00", "00:00:00"},    {59, "00:59", "00:00:59"},    {125, "02:05", "00:02:05"},
        {3725, "62:05", "01:02:05"}, {6000, "100:00", "01:40:00"}, {360000, "6000:00", "100:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(DateTimeExtension::GetMinuteFormat(c.seconds), c.minutes);
        EXPECT_EQ(DateTimeExtension::GetHourFormat(c.seconds), c.hours);
        // Half a second more must not change the text, as the fraction is dropped, not rounded.
        EXPECT_EQ(DateTimeExtension::ToMinuteFormat(c.seconds + 0.5f), c.minutes);
        EXPECT_EQ(DateTimeExtension::GetHourFormat(c.seconds + 0.5f), c.hours);
    }
    EXPECT_EQ(DateTimeExtension::ToMinuteFormat(-0.5f), "00:00");  // truncated toward zero
    EXPECT_EQ(DateTimeExtension::ToMinuteFormat(NAN), "00:00");
    // 1e20 does not fit an int, so it is expected to be held at INT_MAX.
    EXPECT_EQ(DateTimeExtension::GetHourFormat(1e20f), DateTimeExtension::GetHourFormat(INT_MAX));
}

TEST(StringExtensionTest, LoopAndPadding) {
    EXPECT_EQ(StringExtension::Loop("ab", 3), "ababab");
    EXPECT_EQ(StringExtension::Loop("ab", 0), "");
    EXPECT_EQ(StringExtension::Loop("ab", -2), "");
    struct Case {
        const char* str;
        const char* fill;
        int maxLength;
        const char* before;
        const char* after;
    };
    // One whole copy of the fill is added per missing character, so "x" filled to 3 with "ab"
    // takes two copies and ends up 5 long. A string already long enough, or a negative length,
    // leaves the text unchanged.
    const Case cases[] = {
        {"7", "0", 2, "07", "70"},        {"123", "0", 2, "123", "123"}, {"", "-", 3, "---", "---"},
        {"x", "ab", 3, "ababx", "xabab"}, {"x", "0", -1, "x", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.str);
        EXPECT_EQ(StringExtension::FillBefore(c.str, c.fill, c.maxLength), c.before);
        EXPECT_EQ(StringExtension::FillAfter(c.str, c.fill, c.maxLength), c.after);
    }
}

TEST(NumberExtensionTest, RangeAndMegabytes) {
    EXPECT_TRUE(NumberExtension::InRange(1.f, 1.f, 2.f));
    EXPECT_TRUE(NumberExtension::InRange(2.f, 1.f, 2.f));
    EXPECT_FALSE(NumberExtension::InRange(2.001f, 1.f, 2.f));
    EXPECT_FALSE(NumberExtension::InRange(1.5f, 2.f, 1.f));
    struct Case {
        int64_t bytes;
        int mb;
    };
    // Sizes are divided by 1,048,576 and rounded up, so 1 byte gives 1 while -1 gives 0. 2^62
    // bytes would be 2^42 MB, which is capped at INT_MAX.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{1'048'576, 1}, Case{1'048'577, 2}, Case{-1, 0},
                          Case{-1'048'577, -1}, Case{int64_t{1} << 62, INT_MAX}}) {
        EXPECT_EQ(NumberExtension::GetMbSize(c.bytes), c.mb) << c.bytes;
    }
}
