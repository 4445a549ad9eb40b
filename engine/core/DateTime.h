#pragma once
#include <compare>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Assert.h"

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

// A signed duration in 100-nanosecond ticks.
class TimeSpan {
  public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // Rounded to the nearest tick.
    static TimeSpan FromSeconds(double seconds);

    constexpr int64_t Ticks() const { return ticks_; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

  private:
    int64_t ticks_ = 0;
};

// The platform date-time: ticks of 100 ns since 0001-01-01 00:00:00 plus a kind, with .NET semantics.
// Comparisons and differences look at the ticks only, whatever the kinds: convert first when mixing them.
// Local times follow the C library's time-zone rules (TZ).
class DateTime {
  public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static const DateTime MinValue;
    static const DateTime MaxValue;

    constexpr DateTime() = default;
    // Ticks outside [0, MaxTicks] are a programmer error.
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks), kind_(kind) {
        ENGINE_ASSERT(ticks >= 0 && ticks <= MaxTicks, "DateTime ticks outside 0001-01-01..9999-12-31");
    }
    // Components outside the calendar (month 13, 30 February...) are a programmer error.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // The wall clock, read through an overridable source of UTC ticks so tests and headless runs are
    // deterministic.
    static DateTime Now();
    static DateTime UtcNow();
    static void SetClock(std::function<int64_t()> utcTicks);
    static void ResetClock();

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    // Results outside the calendar are clamped to MinValue / MaxValue and logged as errors.
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }

    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    // Unspecified counts as local here and as UTC in ToLocalTime, as in .NET.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // The .NET binary form: the kind in the top two bits; a local time is stored as its UTC ticks so it
    // reads back as the same instant in whatever zone the reader is.
    int64_t ToBinary() const;
    // MinValue (and an error in the log) for data no DateTime could have written.
    static DateTime FromBinary(int64_t data);
    static std::optional<DateTime> TryFromBinary(int64_t data);

    // "2024-12-31T23:55:00", with ".fffffff" when there are sub-second ticks, then "Z" for UTC or the
    // zone offset ("+07:00") for local times.
    std::string ToString() const;
    // Reads the ToString form ("T" or a space between date and time): no suffix gives Unspecified, "Z"
    // gives Utc, an offset gives the same instant as a local time.
    static std::optional<DateTime> TryParse(std::string_view text);

  private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks};

std::ostream& operator<<(std::ostream& out, const DateTime& value);

}  // namespace engine
