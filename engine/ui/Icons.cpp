/*
 * Turns an icon's name or its hexadecimal code into the UTF-8 text that draws it. Names are looked
 * up in a fixed table first; anything else is parsed as a private-use code point.
 */
#include "engine/ui/Icons.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {

namespace {

struct NamedIcon {
    std::string_view name;
    char32_t codePoint;
};

// Fork Awesome's code points (its scss/_variables.scss), under the names the game's screens use.
constexpr std::array<NamedIcon, 44> kIcons{{
    {"arrow-down", 0xF063}, {"arrow-up", 0xF062}, {"back", 0xF053},     {"bolt", 0xF0E7},
    {"cart", 0xF07A},       {"check", 0xF00C},    {"clock", 0xF017},    {"close", 0xF00D},
    {"coin", 0xF111},       {"diamond", 0xF219},  {"dollar", 0xF155},   {"film", 0xF008},
    {"flag", 0xF024},       {"forward", 0xF04E},  {"gear", 0xF013},     {"gift", 0xF06B},
    {"hand", 0xF25A},       {"heart", 0xF004},    {"home", 0xF015},     {"hourglass", 0xF254},
    {"info", 0xF129},       {"lock", 0xF023},     {"map", 0xF279},      {"minus", 0xF068},
    {"music", 0xF001},      {"next", 0xF054},     {"pause", 0xF04C},    {"phone", 0xF10B},
    {"play", 0xF04B},       {"plus", 0xF067},     {"question", 0xF128}, {"replay", 0xF01E},
    {"rocket", 0xF135},     {"shield", 0xF132},   {"star", 0xF005},     {"star-o", 0xF006},
    {"thumbs-up", 0xF164},  {"trophy", 0xF091},   {"unlock", 0xF09C},   {"user", 0xF007},
    {"video", 0xF03D},      {"volume", 0xF028},   {"mute", 0xF026},     {"wifi", 0xF1EB},
}};

// Accepts up to five hex digits in either case, with an optional prefix; on failure codePoint is
// left alone.
bool ParseCodePoint(std::string_view text, char32_t& codePoint) {
    if (text.size() > 2 &&
        (text.substr(0, 2) == "U+" || text.substr(0, 2) == "u+" || text.substr(0, 2) == "0x"))
        text.remove_prefix(2);
    // Five digits leave room for one leading zero, as in "0F005", and keep the value far from
    // overflowing.
    if (text.empty() || text.size() > 5) return false;
    char32_t value = 0;
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
        // Letters continue after 9: 'F' becomes 'f', and 5 + 10 gives 15.
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
        value = value * 16 + static_cast<char32_t>(digit);
    }
    // Only the private-use area, U+E000 to U+F8FF, passes, which is also what lets AppendUtf8
    // assume three bytes.
    if (value < 0xE000 || value > 0xF8FF) return false;
    codePoint = value;
    return true;
}

void AppendUtf8(char32_t codePoint, std::string& out) {
    // The private-use area is all three-byte sequences.
    out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
    // The top 4 bits went into the lead byte; the middle and low 6 follow. 0xF005 becomes EF 80
    // 85.
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
}

}  // namespace

bool Icons::Find(std::string_view nameOrCode, std::string& utf8) {
    char32_t codePoint = 0;
    const auto named = std::find_if(kIcons.begin(), kIcons.end(),
                                    [&](const NamedIcon& icon) { return icon.name == nameOrCode; });
    if (named != kIcons.end())
        codePoint = named->codePoint;
    else if (!ParseCodePoint(nameOrCode, codePoint))
        return false;
    // Replaces the caller's text only once a code point is known, so a failed lookup leaves it
    // unchanged.
    utf8.clear();
    AppendUtf8(codePoint, utf8);
    return true;
}

}  // namespace engine
