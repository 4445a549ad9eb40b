/*
 * Turns marked-up text into runs that share colour, boldness and icon flag. Parse scans for '<'
 * and asks ReadTag whether a known tag starts there; an accepted tag changes a colour stack or a
 * depth counter, and a rejected one stays in the text. Text between tags is added in the style
 * current at that point. Italic and size tags are checked and removed but leave no mark on the
 * runs. Strip joins the runs of Parse, so both follow the same rules.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>

#include "engine/ui/Icons.h"

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    std::string_view hex;
};

// The hex strings are read by ParseColor itself, so they must keep its "#RRGGBB" form.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", "#00ffff"},   {"black", "#000000"},     {"blue", "#0000ff"},    {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},   {"darkblue", "#0000a0"},  {"fuchsia", "#ff00ff"}, {"green", "#008000"},
    {"grey", "#808080"},   {"lightblue", "#add8e6"}, {"lime", "#00ff00"},    {"magenta", "#ff00ff"},
    {"maroon", "#800000"}, {"navy", "#000080"},      {"olive", "#808000"},   {"orange", "#ffa500"},
    {"purple", "#800080"}, {"red", "#ff0000"},       {"silver", "#c0c0c0"},  {"teal", "#008080"},
    {"white", "#ffffff"},  {"yellow", "#ffff00"},
}};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The lengths are compared first because std::equal takes the second range to be as long as
    // the first. The casts matter since std::tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

enum class TagKind { Color, Bold, Italic, Size, Icon };

struct Tag {
    TagKind kind;
    bool closing = false;
    Color color;        // opening colour tags
    std::string glyph;  // icon tags: the glyph as UTF-8
    size_t length = 0;  // characters from '<' to '>' inclusive
};

// Reads the tag that starts at text[at] ('<'); empty when it is not a tag we know.
std::optional<Tag> ReadTag(std::string_view text, size_t at) {
    // The tag ends at the first '>', even inside quotes. For "<color=red>" at 0, end is 10, length
    // 11, the name "color" and the value "red".
    const size_t end = text.find('>', at);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view body = text.substr(at + 1, end - at - 1);
    // The kind is a placeholder until the name is matched below.
    Tag tag{TagKind::Bold};
    tag.length = end - at + 1;
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    const size_t equals = body.find('=');
    const std::string_view name = body.substr(0, equals);
    std::string_view value = equals == std::string_view::npos ? std::string_view{} : body.substr(equals + 1);
    // Strips one pair of matching quotes. The size check keeps a single quote character from
    // counting as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    const bool hasValue = equals != std::string_view::npos;
    // A closing tag takes no value, so "</color=red>" is ordinary text.
    if (tag.closing && hasValue) return std::nullopt;

    if (EqualsIgnoringCase(name, "color")) {
        tag.kind = TagKind::Color;
        if (!tag.closing && !RichText::ParseColor(value, tag.color)) return std::nullopt;
    } else if (EqualsIgnoringCase(name, "size")) {
        tag.kind = TagKind::Size;
        // The empty test is needed because all_of is true for an empty range. The number is only
        // checked; Tag does not carry it.
        if (!tag.closing && (value.empty() || !std::all_of(value.begin(), value.end(), [](char c) {
                                 return std::isdigit(static_cast<unsigned char>(c)) != 0;
                             })))
            return std::nullopt;
    } else if (EqualsIgnoringCase(name, "icon")) {
        // An icon stands alone: it has no closing tag.
        tag.kind = TagKind::Icon;
        if (tag.closing || !Icons::Find(value, tag.glyph)) return std::nullopt;
    } else if (EqualsIgnoringCase(name, "b") && !hasValue) {
        tag.kind = TagKind::Bold;
    } else if (EqualsIgnoringCase(name, "i") && !hasValue) {
        tag.kind = TagKind::Italic;
    } else {
        return std::nullopt;
    }
    if (!tag.closing && (tag.kind == TagKind::Color || tag.kind == TagKind::Size) && !hasValue)
        return std::nullopt;
    return tag;
}

}  // namespace

bool RichText::ParseColor(std::string_view value, Color& color) {
    // Names are tried first and resolve through one nested call, which ends there because the hex
    // strings match no name.
    for (const NamedColor& named : kNamedColors)
        if (EqualsIgnoringCase(value, named.name)) return ParseColor(named.hex, color);
    // Fixing the length here keeps the digit indexing below inside the string and the channels
    // inside the array.
    if (value.size() != 7 && value.size() != 9) return false;
    if (value.front() != '#') return false;
    // Alpha stays 1 when the value has no fourth pair.
    std::array<float, 4> channels{1.f, 1.f, 1.f, 1.f};
    // Two digits a channel: "#ff8000" runs i from 0 to 2 and gives 1, 128/255 and 0; nine
    // characters add i = 3 for alpha.
    for (size_t i = 0; i * 2 + 1 < value.size(); ++i) {
        const int high = HexDigit(value[1 + i * 2]);
        const int low = HexDigit(value[2 + i * 2]);
        if (high < 0 || low < 0) return false;
        channels[i] = static_cast<float>(high * 16 + low) / 255.f;
    }
    // Written only after every digit has passed, so a failed call leaves the caller's colour
    // untouched.
    color = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::vector<RichText::Run> RichText::Parse(std::string_view text, Color baseColor, bool bold) {
    std::vector<Run> runs;
    // The base colour sits at the bottom and is never popped, so back() is always valid.
    std::vector<Color> colors{baseColor};
    int boldDepth = 0;
    int italicDepth = 0;
    int sizeDepth = 0;
    auto append = [&](std::string_view piece, bool icon = false) {
        const Color color = colors.back();
        // Icon runs are never bold, whatever the surrounding text.
        const bool isBold = !icon && (bold || boldDepth > 0);
        // Extends the last run when the style is the same, so "a<i>b</i>c" comes out as the single
        // run "abc".
        if (!runs.empty() && runs.back().color == color && runs.back().bold == isBold &&
            runs.back().icon == icon)
            runs.back().text.append(piece);
        else
            runs.push_back(Run{std::string(piece), color, isBold, icon});
    };
    size_t plainStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::optional<Tag> tag = ReadTag(text, i);
        if (!tag) {
            // Steps over the '<' alone, not the whole rejected tag, because a real one may start
            // inside it: in "<<b>" the second '<' opens a bold tag.
            ++i;
            continue;
        }
        // Colours use the stack and icons stand alone, so both get null. Each kind is counted
        // separately, which lets tags overlap: "<b><color=red></b>" ends the bold and keeps the
        // colour.
        int* depth = tag->kind == TagKind::Bold     ? &boldDepth
                     : tag->kind == TagKind::Italic ? &italicDepth
                     : tag->kind == TagKind::Size   ? &sizeDepth
                                                    : nullptr;
        // A closing tag that closes nothing is plain text.
        if (tag->closing && (depth ? *depth == 0 : colors.size() == 1)) {
            ++i;
            continue;
        }
        // Has to happen before the tag takes effect, since append reads the current style.
        if (i > plainStart) append(text.substr(plainStart, i - plainStart));
        if (tag->kind == TagKind::Icon)
            append(tag->glyph, true);
        else if (depth)
            *depth += tag->closing ? -1 : 1;
        else if (tag->closing)
            colors.pop_back();
        else
            colors.push_back(tag->color);
        i += tag->length;
        plainStart = i;
    }
    // The rest of the text keeps whatever tags are still open; no closing tag is required.
    if (plainStart < text.size()) append(text.substr(plainStart));
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string plain;
    // The colour passed is irrelevant, as only text is kept. Icon glyphs are part of it.
    for (const Run& run : Parse(text, Color{}))
        plain += run.text;
    return plain;
}

}  // namespace engine
