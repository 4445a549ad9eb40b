/*
 * Turns the stored text into a number or a bool, giving no value rather than throwing when it does
 * not fit. The strto functions parse the numbers, and the checks around them narrow what those
 * functions accept.
 */
#include "sdk/remote_config/RemoteConfigValue.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace sdk {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// strtod and strtoll skip leading white space, so without this check " 5" would read as 5; a
// trailing blank is caught by the end check.
bool StartsWithBlank(const std::string& text) {
    return !text.empty() && std::isspace(static_cast<unsigned char>(text.front()));
}

}  // namespace

std::optional<double> RemoteConfigValue::DoubleValue() const {
    if (text_.empty() || StartsWithBlank(text_)) return std::nullopt;
    char* end = nullptr;
    // strtod does not clear errno on success, so an old ERANGE would fail a good number.
    errno = 0;
    const double value = std::strtod(text_.c_str(), &end);
    // `end` marks the first unread character, so "12abc" stops at 'a' and fails. 1e999 sets
    // ERANGE, while "inf" and "nan" parse in full and need isfinite.
    if (*end != '\0' || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<long long> RemoteConfigValue::LongValue() const {
    if (text_.empty() || StartsWithBlank(text_)) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text_.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE) return std::nullopt;
    return value;
}

std::optional<bool> RemoteConfigValue::BoolValue() const {
    const std::string text = Lower(text_);
    if (text == "1" || text == "true" || text == "t" || text == "yes" || text == "y" || text == "on")
        return true;
    if (text.empty() || text == "0" || text == "false" || text == "f" || text == "no" || text == "n" ||
        text == "off")
        return false;
    return std::nullopt;
}

}  // namespace sdk
