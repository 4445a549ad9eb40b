#pragma once
#include <string>

#include "engine/core/DateTime.h"

namespace VornExtension {

// Calendar-day comparison and clock-style texts ("02:05", "01:02:05").
class DateTimeExtension {
  public:
    // True when current's calendar date is later than compare's; times of day do not count.
    static bool IsDayAfter(const engine::DateTime& current, const engine::DateTime& compare);
    // Minutes and seconds, each at least two digits: 125 -> "02:05", 6000 -> "100:00".
    static std::string GetMinuteFormat(int second);
    // Hours, minutes and seconds: 3725 -> "01:02:05".
    static std::string GetHourFormat(int second);
    // The int forms of the seconds truncated toward zero.
    static std::string GetHourFormat(float second);
    static std::string ToMinuteFormat(float second);
};

}  // namespace VornExtension
