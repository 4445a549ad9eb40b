/*
 * Orders two moments by calendar date and turns a count of seconds into clock text. The float
 * forms truncate to int first and then call the int forms. The hour text is a padded hour count in
 * front of the minute text of the remainder.
 */
#include "extension/DateTimeExtension.h"

#include <climits>
#include <cmath>
#include <tuple>

#include "extension/StringExtension.h"
#include "extension/TimeConst.h"

namespace VornExtension {

namespace {
std::string TwoDigits(int value) {
    return StringExtension::FillBefore(std::to_string(value), "0", 2);
}

// A float cast to int is undefined outside int's range; NaN reads as 0.
int TruncateSeconds(float second) {
    if (std::isnan(second)) return 0;
    // INT_MAX becomes 2147483648 as a float, one past int's range, so the test must be >= for that
    // value never to reach the cast.
    if (second >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (second <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(second);
}
}  // namespace

bool DateTimeExtension::IsDayAfter(const engine::DateTime& current, const engine::DateTime& compare) {
    // Year decides first, then month, then day: 1 January 2025 is after 31 December 2024 although
    // its month and day are smaller.
    return std::make_tuple(current.Year(), current.Month(), current.Day()) >
           std::make_tuple(compare.Year(), compare.Month(), compare.Day());
}

std::string DateTimeExtension::GetMinuteFormat(int second) {
    return TwoDigits(second / TimeConst::SECOND_PER_MINUTE) + ":" +
           TwoDigits(second % TimeConst::SECOND_PER_MINUTE);
}

std::string DateTimeExtension::GetHourFormat(int second) {
    // 3725 gives hour 1 and remainder 125, which the minute form writes as "02:05".
    return TwoDigits(second / TimeConst::SECONDS_PER_HOUR) + ":" +
           GetMinuteFormat(second % TimeConst::SECONDS_PER_HOUR);
}

std::string DateTimeExtension::GetHourFormat(float second) {
    return GetHourFormat(TruncateSeconds(second));
}

std::string DateTimeExtension::ToMinuteFormat(float second) {
    return GetMinuteFormat(TruncateSeconds(second));
}

}  // namespace VornExtension
