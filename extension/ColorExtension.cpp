/*
 * Converts colours to and from text. Parsing tries the hex form first and then a table of names,
 * whose entries go through the same hex parser. A failed parse leaves the caller's colour
 * untouched, and ToColor relies on this to return its default. Writing rounds each channel to a
 * byte, and SameHexaCode compares at that precision.
 */
#include "extension/ColorExtension.h"

#include <fmt/format.h>
#include <array>
#include <cmath>

namespace VornExtension {

namespace {

struct NamedColor {
    std::string_view name;
    std::string_view hex;
};

// Names have to be lower case, because EqualsIgnoringCase folds just the caller's text. Aliases
// are rows of their own, such as cyan and aqua. A new row means raising the array size too.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", "#FF0000"},       {"cyan", "#00FFFF"},    {"blue", "#0000FF"},   {"darkblue", "#0000A0"},
    {"lightblue", "#ADD8E6"}, {"purple", "#800080"},  {"yellow", "#FFFF00"}, {"lime", "#00FF00"},
    {"fuchsia", "#FF00FF"},   {"white", "#FFFFFF"},   {"silver", "#C0C0C0"}, {"grey", "#808080"},
    {"black", "#000000"},     {"orange", "#FFA500"},  {"brown", "#A52A2A"},  {"maroon", "#800000"},
    {"green", "#008000"},     {"olive", "#808000"},   {"navy", "#000080"},   {"teal", "#008080"},
    {"aqua", "#00FFFF"},      {"magenta", "#FF00FF"},
}};

// Clamps to 0..255 and rounds to nearest: 0.5 gives 127.5, which becomes 128, written as 80.
unsigned ToByte(float channel) {
    if (!(channel > 0.f)) return 0;  // NaN too
    if (channel >= 1.f) return 255;
    return static_cast<unsigned>(std::lround(channel * 255.f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Not symmetric: a is folded to lower case, b is compared as it stands. Letters outside A to Z are
// not folded.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char lower = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (lower != b[i]) return false;
    }
    return true;
}

bool ParseHex(std::string_view text, engine::Color& color) {
    if (text.empty() || text.front() != '#') return false;
    const std::string_view digits = text.substr(1);
    const size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8) return false;
    const bool shortForm = count <= 4;
    // Alpha starts at 1, so forms with 3 or 6 digits come out opaque.
    std::array<float, 4> channels{0.f, 0.f, 0.f, 1.f};
    const size_t channelCount = shortForm ? count : count / 2;
    for (size_t i = 0; i < channelCount; ++i) {
        int value = 0;
        if (shortForm) {
            const int digit = HexDigit(digits[i]);
            if (digit < 0) return false;
            // Times 17 doubles the digit: 8 becomes 136, which is hex 88.
            value = digit * 17;  // "#F80" is "#FF8800"
        } else {
            const int high = HexDigit(digits[2 * i]);
            const int low = HexDigit(digits[2 * i + 1]);
            if (high < 0 || low < 0) return false;
            value = high * 16 + low;
        }
        channels[i] = static_cast<float>(value) / 255.f;
    }
    // Assigned after every digit has passed, so a bad digit late in the text cannot leave a
    // half-changed colour.
    color = engine::Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

}  // namespace

std::string ColorExtension::ToHexaCode(const engine::Color& color) {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                       ToByte(color.a));
}

engine::Color ColorExtension::ToColor(std::string_view text, const engine::Color& defaultColor) {
    engine::Color color = defaultColor;
    // The result can be ignored, since color still holds defaultColor after a failure.
    TryParseHtmlString(text, color);
    return color;
}

bool ColorExtension::TryParseHtmlString(std::string_view text, engine::Color& color) {
    if (ParseHex(text, color)) return true;
    for (const NamedColor& named : kNamedColors)
        if (EqualsIgnoringCase(text, named.name)) return ParseHex(named.hex, color);
    return false;
}

bool ColorExtension::SameHexaCode(const engine::Color& a, const engine::Color& b) {
    // Channels that round to the same byte count as equal: 0.5 and 0.501 both give 128.
    return ToHexaCode(a) == ToHexaCode(b);
}

}  // namespace VornExtension
