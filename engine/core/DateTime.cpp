/*
 * Does calendar and time-zone arithmetic on a single count of 100 ns ticks since 0001-01-01, using
 * std::chrono for dates and the C library for zone offsets. Calendar fields are worked out from
 * the ticks on request. Conversions between local and UTC go through OffsetAtUtc when the instant
 * is known and through OffsetAtLocal when there is just a wall-clock reading. Arithmetic that
 * leaves the calendar is clamped, while the Try functions return nullopt for input they cannot
 * read. The current time comes from a replaceable clock, with the system clock as fallback.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <ostream>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace engine {

namespace {

constexpr int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
constexpr int64_t TicksPerMinute = TimeSpan::TicksPerMinute;
constexpr int64_t TicksPerHour = TimeSpan::TicksPerHour;
constexpr int64_t TicksPerDay = TimeSpan::TicksPerDay;
// Days from 0001-01-01 to 1970-01-01, the epoch of std::chrono::sys_days and time_t.
constexpr int64_t DaysToUnixEpoch = 719'162;
// 719,162 days of 864,000,000,000 ticks each give 621,355,968,000,000,000.
constexpr int64_t UnixEpochTicks = DaysToUnixEpoch * TicksPerDay;

// The binary form's flag bits and the wrap-around of negative local-to-UTC ticks, as .NET writes them.
constexpr uint64_t KindUtcBit = 0x4000'0000'0000'0000ull;
constexpr uint64_t KindLocalBit = 0x8000'0000'0000'0000ull;
// The low 62 bits hold the ticks. MaxTicks is below 2^62, so a valid count never touches the two
// kind bits.
constexpr int64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFFll;
constexpr int64_t TicksCeiling = 0x4000'0000'0000'0000ll;

// Rounds towards negative infinity where plain division rounds towards zero: one tick before 1970
// is FloorDiv(-1, 10'000'000) = -1, the second it belongs to, and not 0.
int64_t FloorDiv(int64_t value, int64_t divisor) {
    const int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

int64_t ClampTicks(int64_t ticks) {
    return std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks);
}

// Expects ticks of zero or more, since the division truncates. Day 719,162 maps to day 0 of
// sys_days, which is 1970-01-01.
std::chrono::year_month_day Civil(int64_t ticks) {
    return std::chrono::year_month_day(
        std::chrono::sys_days(std::chrono::days(ticks / TicksPerDay - DaysToUnixEpoch)));
}

// Combines the parts into ticks, or gives nullopt when one is out of range. date.ok() is what
// turns down days a month lacks, such as 30 February; second 60 is refused too, so leap seconds
// cannot be expressed.
std::optional<int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    if (year < 1 || year > 9999 || month < 1 || day < 1 || !date.ok()) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    const int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + DaysToUnixEpoch;
    return days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond;
}

struct ZoneReading {
    int64_t offset;  // local minus UTC, in ticks
    bool daylightSaving;
};

// Asks the C library for the zone in force at a UTC instant, at whole-second precision. The ticks
// may lie before 1970 or slightly outside the calendar, as OffsetAtLocal probes a day to either
// side. If the conversion fails, the zone is read as UTC.
ZoneReading ReadZone(int64_t utcTicks) {
    tzset();  // localtime_r does not look at TZ again by itself
    const auto seconds = static_cast<std::time_t>(FloorDiv(utcTicks - UnixEpochTicks, TicksPerSecond));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return {0, false};
    return {static_cast<int64_t>(local.tm_gmtoff) * TicksPerSecond, local.tm_isdst > 0};
}

int64_t OffsetAtUtc(int64_t utcTicks) {
    return ReadZone(utcTicks).offset;
}

// The offset that applies to a wall-clock reading. Around a change of offset a reading can exist twice
// (clocks set back) or not at all (clocks set forward); both are read as standard time, as .NET does.
int64_t OffsetAtLocal(int64_t localTicks) {
    // A day to either side gives the offsets before and after a nearby change. Equal offsets
    // settle the answer without further checks.
    const ZoneReading before = ReadZone(localTicks - TicksPerDay);
    const ZoneReading after = ReadZone(localTicks + TicksPerDay);
    if (before.offset == after.offset) return before.offset;
    // An offset fits if the UTC instant it leads to really has that offset. When clocks go from +1
    // to +2 at 02:00, the reading 02:30 fits neither: +1 leads to 01:30 UTC, where +2 applies, and
    // +2 leads to 00:30 UTC, where +1 applies.
    const bool beforeFits = OffsetAtUtc(localTicks - before.offset) == before.offset;
    const bool afterFits = OffsetAtUtc(localTicks - after.offset) == after.offset;
    if (beforeFits != afterFits) return beforeFits ? before.offset : after.offset;
    // Both or neither fit here, so the side without daylight saving wins. The skipped 02:30 above
    // takes +1 from before the change; a repeated 02:30 when clocks return to +1 takes +1 from
    // after it. If the flags do not tell the sides apart, the earlier offset is used.
    return before.daylightSaving && !after.daylightSaving ? after.offset : before.offset;
}

int64_t SystemUtcTicks() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return UnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count();
}

std::function<int64_t()>& ClockOverride() {
    static Static<std::function<int64_t()>> clock;
    return *clock;
}

// Reads exactly `count` digits at `pos`, advancing it.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, int& value) {
    // On failure pos stays where it was, but value may hold some of the digits.
    if (pos + count > text.size()) return false;
    value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += count;
    return true;
}

// Advances past c on a match and leaves pos alone otherwise, so callers can try alternatives in
// turn, as TryParse does with 'T' and a space.
bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // 1.5 seconds become 15,000,000 ticks; half a tick rounds away from zero. The product must fit
    // in int64_t.
    return TimeSpan(static_cast<int64_t>(std::llround(seconds * static_cast<double>(TicksPerSecond))));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : kind_(kind) {
    const std::optional<int64_t> ticks = TicksOf(year, month, day, hour, minute, second);
    ENGINE_ASSERT(ticks, "DateTime components outside the calendar");
    ticks_ = *ticks;
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    const auto& clock = ClockOverride();
    // An empty function means no override, which is how ResetClock brings the system clock back.
    const int64_t ticks = clock ? clock() : SystemUtcTicks();
    if (ticks < 0 || ticks > MaxTicks) {
        Log::Error(
            fmt::format("DateTime::UtcNow: the clock gave {} ticks, outside 0001..9999; check the clock "
                        "set with DateTime::SetClock",
                        ticks));
    }
    // Clamping after the log keeps the constructor's range precondition even when the clock
    // returns nonsense.
    return DateTime(ClampTicks(ticks), DateTimeKind::Utc);
}

void DateTime::SetClock(std::function<int64_t()> utcTicks) {
    ClockOverride() = std::move(utcTicks);
}

void DateTime::ResetClock() {
    ClockOverride() = nullptr;
}

int DateTime::Year() const {
    return static_cast<int>(Civil(ticks_).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Civil(ticks_).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Civil(ticks_).day()));
}
int DateTime::Hour() const {
    // Each time field strips the larger unit with a remainder and divides by its own: at 13:45 the
    // day's remainder is 13.75 hours, giving 13.
    return static_cast<int>(ticks_ % TicksPerDay / TicksPerHour);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ % TicksPerHour / TicksPerMinute);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ % TicksPerMinute / TicksPerSecond);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ % TicksPerSecond / TimeSpan::TicksPerMillisecond);
}

int DateTime::DayOfYear() const {
    const std::chrono::sys_days january1{Civil(ticks_).year() / std::chrono::January / 1};
    // Both terms are days since 1970, and 1 is added so that 1 January is day 1; 1 February is 31
    // days later and gives 32.
    return static_cast<int>(ticks_ / TicksPerDay - DaysToUnixEpoch - january1.time_since_epoch().count()) + 1;
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % TicksPerDay, kind_);
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks_ % TicksPerDay);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // ticks_ lies in [0, MaxTicks], so neither bound below can overflow.
    if (ticks > MaxTicks - ticks_ || ticks < -ticks_) {
        const DateTime clamped(ticks > 0 ? MaxTicks : 0, kind_);
        Log::Error(fmt::format("DateTime::AddTicks: {} plus {} ticks leaves years 1..9999; clamped to {}",
                               ToString(), ticks, clamped.ToString()));
        return clamped;
    }
    return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::AddSeconds(double seconds) const {
    const double ticks = seconds * static_cast<double>(TicksPerSecond);
    // NaN must be caught before the clamp below, which would pass it on to llround, where it has
    // no valid integer result.
    if (std::isnan(ticks)) {
        Log::Error(fmt::format("DateTime::AddSeconds: NaN seconds added to {}; left unchanged", ToString()));
        return *this;
    }
    // Beyond the calendar's span the double cannot fit int64; AddTicks reports the clamp.
    const double span = static_cast<double>(MaxTicks) + 1.0;
    // The limit lies one tick past MaxTicks, so an oversized value still overshoots from any
    // starting point and AddTicks gets to log it.
    return AddTicks(static_cast<int64_t>(std::llround(std::clamp(ticks, -span, span))));
}

DateTime DateTime::AddMinutes(double minutes) const {
    return AddSeconds(minutes * 60.0);
}
DateTime DateTime::AddHours(double hours) const {
    return AddSeconds(hours * 3600.0);
}
DateTime DateTime::AddDays(double days) const {
    return AddSeconds(days * 86400.0);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // Unspecified ticks are treated as local here. With an offset of +7 hours, 12:00 becomes 05:00
    // UTC; results past either end of the calendar are clamped silently.
    return DateTime(ClampTicks(ticks_ - OffsetAtLocal(ticks_)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ClampTicks(ticks_ + OffsetAtUtc(ticks_)), DateTimeKind::Local);
}

int64_t DateTime::ToBinary() const {
    switch (kind_) {
        case DateTimeKind::Utc:
            return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | KindUtcBit);
        case DateTimeKind::Local: {
            // Left unclamped, unlike in ToUniversalTime, so that the reader can recover the exact
            // local time. Midnight of 0001-01-01 at +7 hours gives -252,000,000,000, which the
            // wrap below stores just under 2^62.
            int64_t utcTicks = ticks_ - OffsetAtLocal(ticks_);
            // Early local times east of Greenwich fall before year 1 in UTC; they wrap to the top of the
            // range.
            if (utcTicks < 0) utcTicks += TicksCeiling;
            return static_cast<int64_t>(static_cast<uint64_t>(utcTicks) | KindLocalBit);
        }
        case DateTimeKind::Unspecified:
            break;
    }
    return ticks_;
}

std::optional<DateTime> DateTime::TryFromBinary(int64_t data) {
    const auto bits = static_cast<uint64_t>(data);
    int64_t ticks = data & TicksMask;
    if ((bits & KindLocalBit) != 0) {
        // Undoes the wrap made by ToBinary. Real tick counts end far below this last day under
        // 2^62, so a value up here can stand for nothing but a negative one.
        if (ticks > TicksCeiling - TicksPerDay) ticks -= TicksCeiling;
        // A local time near either end of the calendar may sit up to a day outside it in UTC.
        if (ticks < -TicksPerDay || ticks > MaxTicks + TicksPerDay) return std::nullopt;
        // The offset lookup uses the nearest instant inside the calendar, but the offset is added
        // to the unclamped ticks, so -252,000,000,000 at +7 hours returns to tick 0.
        const int64_t offset = OffsetAtUtc(std::clamp<int64_t>(ticks, 0, MaxTicks));
        return DateTime(ClampTicks(ticks + offset), DateTimeKind::Local);
    }
    if (ticks > MaxTicks) return std::nullopt;
    return DateTime(ticks, (bits & KindUtcBit) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

DateTime DateTime::FromBinary(int64_t data) {
    if (const std::optional<DateTime> value = TryFromBinary(data)) return *value;
    Log::Error(
        fmt::format("DateTime::FromBinary: {} is not the binary form of a date-time (ticks beyond year "
                    "9999); reading it as 0001-01-01",
                    data));
    return MinValue;
}

std::string DateTime::ToString() const {
    const std::chrono::year_month_day date = Civil(ticks_);
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                                   static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                   Hour(), Minute(), Second());
    // Padded to seven digits because the fraction counts ticks: one millisecond is 10,000 ticks
    // and prints as ".0010000".
    if (const int64_t fraction = ticks_ % TicksPerSecond; fraction != 0)
        text += fmt::format(".{:07}", fraction);
    if (kind_ == DateTimeKind::Utc) {
        text += 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        // The sign is written apart from the absolute value so that hours and minutes split
        // cleanly: -330 minutes prints as "-05:30".
        const int64_t minutes = OffsetAtLocal(ticks_) / TicksPerMinute;
        text += fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                            std::abs(minutes) % 60);
    }
    return text;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const bool read = ReadDigits(text, pos, 4, year) && Expect(text, pos, '-') &&
                      ReadDigits(text, pos, 2, month) && Expect(text, pos, '-') &&
                      ReadDigits(text, pos, 2, day) && (Expect(text, pos, 'T') || Expect(text, pos, ' ')) &&
                      ReadDigits(text, pos, 2, hour) && Expect(text, pos, ':') &&
                      ReadDigits(text, pos, 2, minute) && Expect(text, pos, ':') &&
                      ReadDigits(text, pos, 2, second);
    if (!read) return std::nullopt;
    // Checked here instead of through the asserting constructor, because bad text is an ordinary
    // input and not a programmer error.
    std::optional<int64_t> ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks) return std::nullopt;

    if (Expect(text, pos, '.')) {
        int64_t fraction = 0;
        int digits = 0;
        for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, ++digits) {
            // An eighth digit would be finer than a tick, so the text is refused instead of
            // rounded.
            if (digits == 7) return std::nullopt;
            fraction = fraction * 10 + (text[pos] - '0');
        }
        if (digits == 0) return std::nullopt;
        // Scales a short fraction up to ticks: ".5" reads as 5 with one digit, and six
        // multiplications make it 5,000,000.
        for (int i = digits; i < 7; ++i)
            fraction *= 10;
        *ticks += fraction;
    }

    if (pos == text.size()) return DateTime(*ticks, DateTimeKind::Unspecified);
    if (Expect(text, pos, 'Z')) {
        if (pos != text.size()) return std::nullopt;
        return DateTime(*ticks, DateTimeKind::Utc);
    }
    // The end-of-text case has returned above and a failed Expect does not advance, so there is a
    // character to read.
    const char sign = text[pos++];
    int offsetHours = 0, offsetMinutes = 0;
    if ((sign != '+' && sign != '-') || !ReadDigits(text, pos, 2, offsetHours) || !Expect(text, pos, ':') ||
        !ReadDigits(text, pos, 2, offsetMinutes) || pos != text.size() || offsetHours > 14 ||
        offsetMinutes > 59) {
        return std::nullopt;
    }
    const int64_t offset =
        (sign == '-' ? -1 : 1) * (offsetHours * TicksPerHour + offsetMinutes * TicksPerMinute);
    // The offset is local minus UTC, so it is subtracted: 07:00 at "+07:00" is 00:00 UTC. The
    // result is then expressed in this machine's zone, so its hour may differ from the one in the
    // text.
    const int64_t utcTicks = *ticks - offset;
    if (utcTicks < 0 || utcTicks > MaxTicks) return std::nullopt;
    return DateTime(utcTicks, DateTimeKind::Utc).ToLocalTime();
}

std::ostream& operator<<(std::ostream& out, const DateTime& value) {
    return out << value.ToString();
}

}  // namespace engine
