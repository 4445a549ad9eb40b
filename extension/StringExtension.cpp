/*
 * Repeats a text, and uses the repeats to pad another up to a length.
 */
#include "extension/StringExtension.h"

namespace VornExtension {

namespace {
// Both sides are made signed before subtracting, since an unsigned difference would wrap for a
// text longer than maxLength: "123" is 2 short of 5 and 0 short of 2.
int Shortfall(const std::string& str, int maxLength) {
    const auto missing = static_cast<long long>(maxLength) - static_cast<long long>(str.size());
    return missing > 0 ? static_cast<int>(missing) : 0;
}
}  // namespace

std::string StringExtension::Loop(const std::string& str, int loop) {
    std::string text;
    if (loop <= 0) return text;
    text.reserve(str.size() * static_cast<size_t>(loop));
    for (int i = 0; i < loop; ++i)
        text += str;
    return text;
}

std::string StringExtension::FillBefore(const std::string& str, const std::string& fill, int maxLength) {
    // "7" filled with "0" to 3 becomes "007".
    return Loop(fill, Shortfall(str, maxLength)) + str;
}

std::string StringExtension::FillAfter(const std::string& str, const std::string& fill, int maxLength) {
    return str + Loop(fill, Shortfall(str, maxLength));
}

}  // namespace VornExtension
